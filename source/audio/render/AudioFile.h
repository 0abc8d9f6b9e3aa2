#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace tavrel
{
/** The one way to open an audio file. The content decides the format, because cached files are all named alike.
    Null when the file is not audio, has no samples or claims an absurd rate. Read it in order from its start. */
std::unique_ptr<juce::AudioFormatReader> openAudioFile (const juce::File&);

/** False for a file that holds fewer samples than its header claims, which JUCE's readers would make up with silence.
 */
bool holdsAllItsSamples (const juce::File&, const juce::AudioFormatReader&);
} // namespace tavrel
