#pragma once

#include <juce_dsp/juce_dsp.h>

#include <numbers>

namespace tavrel::effects
{
// In single precision a 40 Hz high-pass at 384 kHz can have its poles rounded onto the unit circle.
using Filter = juce::dsp::IIR::Filter<double>;
using Coefficients = juce::dsp::IIR::Coefficients<double>;

inline constexpr double butterworthQ = 1.0 / std::numbers::sqrt2;

/** Every filter frequency is held to this: at half the sample rate and above, a filter is unstable. */
constexpr double highestFilterHz (double sampleRate)
{
    return 0.45 * sampleRate;
}

Coefficients::Ptr lowPass (double sampleRate, double hz, double q = butterworthQ);
Coefficients::Ptr highPass (double sampleRate, double hz);
Coefficients::Ptr lowShelf (double sampleRate, double hz, double q, double gainDb);
Coefficients::Ptr highShelf (double sampleRate, double hz, double q, double gainDb);
Coefficients::Ptr peak (double sampleRate, double hz, double q, double gainDb);

/** Runs each channel of a stereo buffer through its own filter, which starts from silence. */
void applyFilter (juce::AudioBuffer<float>&, const Coefficients::Ptr&);
} // namespace tavrel::effects
