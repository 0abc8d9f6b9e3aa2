#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <string>
#include <vector>

namespace tavrel::standin
{
/** 24 bits. */
std::string encodeWav (const juce::AudioBuffer<float>&, double sampleRate);

/** Vorbis at a low bit rate. */
std::string encodeOgg (const juce::AudioBuffer<float>&, double sampleRate);

/** The greatest magnitude in each of 200 equal slices. */
std::vector<float> measurePeaks (const juce::AudioBuffer<float>&);
} // namespace tavrel::standin
