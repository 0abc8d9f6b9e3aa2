#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace tavrel
{
/** A reader of exact length for the MPEG Layer III frames among the bytes; null when there are none. It must be read
    in order from its start. Where the encoder noted its delay and padding, they are left out.

    JUCE's reader alone guesses the length from the file's size, and takes any bytes at all for an MP3. */
std::unique_ptr<juce::AudioFormatReader> openMp3 (juce::MemoryBlock bytes);
} // namespace tavrel
