/*
 * Builds JUCE filter coefficients from a frequency and gain that are first brought into a usable
 * range, and runs such a filter over both channels of a buffer. The builders share the same two
 * guards, so callers may pass computed frequencies and gains directly.
 */
#include "audio/effects/Filters.h"

#include "audio/effects/Samples.h"

#include <algorithm>

namespace tavrel::effects
{
namespace
{
constexpr double lowestFilterHz = 2.0;

double usable (double hz, double sampleRate)
{
    // std::clamp needs its lower bound to be no greater than its upper one, so the sample rate
    // must put highestFilterHz at 2 Hz or more.
    return std::clamp (hz, lowestFilterHz, highestFilterHz (sampleRate));
}

double factorOf (double gainDb)
{
    // JUCE turns -100 dB and below into a gain of 0, and its peak filter divides by the root of
    // this factor. The floor keeps that divisor above zero.
    return std::max (1.0e-15, juce::Decibels::decibelsToGain (gainDb));
}
} // namespace

Coefficients::Ptr lowPass (double sampleRate, double hz, double q)
{
    return Coefficients::makeLowPass (sampleRate, usable (hz, sampleRate), q);
}

Coefficients::Ptr highPass (double sampleRate, double hz)
{
    // Without a Q, JUCE uses one over the root of two, which gives a Butterworth response.
    return Coefficients::makeHighPass (sampleRate, usable (hz, sampleRate));
}

Coefficients::Ptr lowShelf (double sampleRate, double hz, double q, double gainDb)
{
    return Coefficients::makeLowShelf (sampleRate, usable (hz, sampleRate), q, factorOf (gainDb));
}

Coefficients::Ptr highShelf (double sampleRate, double hz, double q, double gainDb)
{
    return Coefficients::makeHighShelf (sampleRate, usable (hz, sampleRate), q, factorOf (gainDb));
}

Coefficients::Ptr peak (double sampleRate, double hz, double q, double gainDb)
{
    return Coefficients::makePeakFilter (sampleRate, usable (hz, sampleRate), q, factorOf (gainDb));
}

void applyFilter (juce::AudioBuffer<float>& buffer, const Coefficients::Ptr& coefficients)
{
    // A filter remembers its past samples, so each channel needs its own. Both start from silence
    // on every call, so nothing carries over between buffers. The buffer must have at least two
    // channels.
    Filter leftFilter (coefficients), rightFilter (coefficients);
    const auto left = samplesOf (buffer, 0), right = samplesOf (buffer, 1);

    // Each filter waits on its own last output, so two in one loop take little longer than one.
    for (size_t i = 0; i < left.size(); ++i)
    {
        left[i] = static_cast<float> (leftFilter.processSample (left[i]));
        right[i] = static_cast<float> (rightFilter.processSample (right[i]));
    }
}
} // namespace tavrel::effects
