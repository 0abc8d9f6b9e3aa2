#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace tavrel
{
inline constexpr int numPeaks = 200;

/** The outline of the first channel: numPeaks values of three decimals, the largest of which is 1 unless all are 0. */
std::vector<float> peaksOf (const juce::AudioBuffer<float>&);
} // namespace tavrel
