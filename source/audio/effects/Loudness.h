#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace tavrel
{
inline constexpr double silenceDb = -100.0;

/** The RMS level of all samples, at least silenceDb. */
double loudnessDb (const juce::AudioBuffer<float>&);

/** The level of the 50 ms windows within 40 dB of the loudest, so that pauses and tails do not count. */
double gatedLoudnessDb (const juce::AudioBuffer<float>&, double sampleRate);

/** silenceDb and below give silence. */
void applyGainDb (juce::AudioBuffer<float>&, double gainDb);

/** Brings the gated loudness to the target, as far as a limiter at -0.6 dBFS allows. */
void holdLoudness (juce::AudioBuffer<float>&, double sampleRate, double targetDb);
} // namespace tavrel
