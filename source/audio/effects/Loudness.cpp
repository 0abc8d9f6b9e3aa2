/*
 * Measures loudness as mean sample power and brings a buffer to a target level. holdLoudness
 * drives the rest: it takes the gated level, applies the missing decibels as gain and has
 * limitPeaks pull down what then exceeds the ceiling. The limiter builds one gain curve for all
 * channels, so their balance is kept while a peak is lowered. Nothing is stored between calls.
 */
#include "audio/effects/Loudness.h"

#include "audio/effects/Samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace tavrel
{
namespace
{
constexpr double gateWindowSeconds = 0.05;
// A ratio of powers, not amplitudes: 10 * log10 (1.0e-4) is -40 dB.
constexpr double gatePowerRatio = 1.0e-4;
constexpr double inaudiblePower = 1.0e-12;
// The level of inaudiblePower. It lies below silenceDb, so holdLoudness stops on such a buffer
// instead of boosting it.
constexpr double inaudibleDb = -120.0;

constexpr int holdPasses = 3;
constexpr double holdToleranceDb = 0.25;

constexpr float limiterCeilingDb = -0.6f;
constexpr double limiterAttackSeconds = 0.0015;
constexpr double limiterReleaseSeconds = 0.08;

// Both the length and the channel count are divisors, so neither may be 0.
double meanPower (const juce::AudioBuffer<float>& buffer, int start, int length)
{
    auto sum = 0.0;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (const double sample : std::span (buffer.getReadPointer (channel, start), static_cast<size_t> (length)))
            sum += sample * sample;

    return sum / length / buffer.getNumChannels();
}

void limitPeaks (juce::AudioBuffer<float>& buffer, double sampleRate)
{
    const auto ceiling = juce::Decibels::decibelsToGain (limiterCeilingDb);

    if (buffer.getMagnitude (0, buffer.getNumSamples()) <= ceiling)
        return;

    std::vector<float> gains (static_cast<size_t> (buffer.getNumSamples()), 1.0f);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto samples = samplesOf (buffer, channel);

        for (size_t i = 0; i < gains.size(); ++i)
            if (const auto level = std::abs (samples[i]); level > ceiling)
                gains[i] = std::min (gains[i], ceiling / level);
    }

    // Lets a gain rise by at most one step per sample, while a fall passes at once. It reads the
    // first element before testing for the end, so the range must not be empty; the peak test
    // above has already returned for an empty buffer.
    const auto limitRise = [sampleRate] (auto gain, auto end, double seconds)
    {
        // The step takes a gain from 0 to 1 in the given time: 0.0015 s at 48 kHz is 72 samples,
        // so 1/72 each.
        const auto step = static_cast<float> (1.0 / std::max (1.0, seconds * sampleRate));

        for (auto previous = *gain; ++gain != end;)
            previous = *gain = std::min (*gain, previous + step);
    };

    // Run backwards, the rise limit becomes a gradual fall ahead of each peak. Both passes only
    // lower gains, so the ceiling still holds after them.
    limitRise (gains.rbegin(), gains.rend(), limiterAttackSeconds);
    limitRise (gains.begin(), gains.end(), limiterReleaseSeconds);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        juce::FloatVectorOperations::multiply (buffer.getWritePointer (channel), gains.data(), buffer.getNumSamples());
}
} // namespace

double loudnessDb (const juce::AudioBuffer<float>& buffer)
{
    if (buffer.getNumSamples() == 0)
        return silenceDb;

    return juce::Decibels::gainToDecibels (std::sqrt (meanPower (buffer, 0, buffer.getNumSamples())), silenceDb);
}

double gatedLoudnessDb (const juce::AudioBuffer<float>& buffer, double sampleRate)
{
    const auto window = std::max (1, static_cast<int> (sampleRate * gateWindowSeconds));

    std::vector<double> powers;
    auto loudest = 0.0;

    for (int start = 0; start < buffer.getNumSamples(); start += window)
    {
        powers.push_back (meanPower (buffer, start, std::min (window, buffer.getNumSamples() - start)));
        loudest = std::max (loudest, powers.back());
    }

    // Also catches an empty buffer, which has no windows to average.
    if (loudest <= inaudiblePower)
        return inaudibleDb;

    // The loudest window always stays, so the division below is never by 0.
    std::erase_if (powers, [loudest] (double power) { return power < loudest * gatePowerRatio; });
    return 10.0
           * std::log10 (std::accumulate (powers.begin(), powers.end(), 0.0) / static_cast<double> (powers.size()));
}

void applyGainDb (juce::AudioBuffer<float>& buffer, double gainDb)
{
    buffer.applyGain (static_cast<float> (juce::Decibels::decibelsToGain (gainDb, silenceDb)));
}

void holdLoudness (juce::AudioBuffer<float>& buffer, double sampleRate, double targetDb)
{
    // The limiter takes back some of the gain, which the next pass makes up.
    for (int pass = 0; pass < holdPasses; ++pass)
    {
        const auto now = gatedLoudnessDb (buffer, sampleRate);

        // The first pass skips the tolerance test, so the peaks are limited even when the level
        // already fits.
        if (now <= silenceDb || (pass > 0 && std::abs (targetDb - now) < holdToleranceDb))
            return;

        applyGainDb (buffer, targetDb - now);
        limitPeaks (buffer, sampleRate);
    }
}
} // namespace tavrel
