#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace tavrel
{
/** A writer of the format into the stream, which then owns the stream. When the format cannot hold audio of this
    kind, it gives null and leaves the stream to the caller. */
std::unique_ptr<juce::AudioFormatWriter> createAudioWriter (juce::AudioFormat&, std::unique_ptr<juce::OutputStream>&,
                                                            double sampleRate, int numChannels, int bitsPerSample,
                                                            int qualityOption = 0);
} // namespace tavrel
