/*
 * Shapes the tone of a buffer in place with an equaliser, a compressor and a saturator. The
 * equaliser runs one filter after another over the whole buffer and leaves out those with nothing
 * to do. The compressor follows the level with an envelope and turns both channels down together,
 * and the saturator bends each sample through a tanh curve.
 */
#include "audio/effects/Filters.h"
#include "audio/effects/Loudness.h"
#include "audio/effects/Samples.h"
#include "audio/effects/Stages.h"

#include <algorithm>
#include <cmath>

namespace tavrel::effects
{
namespace
{
constexpr double lowShelfHz = 250.0;
constexpr double highShelfHz = 4000.0;
constexpr double shelfQ = 0.7;
constexpr double midQ = 0.8;
// Two low-passes in series, one with each Q, fall off twice as steeply as one.
constexpr double steepLowPassQs[] { 0.9, 0.6 };

constexpr float quietestCompressedPeak = 1.0e-6f;
constexpr double compressorAttackSeconds = 0.008;
constexpr double compressorReleaseSeconds = 0.15;

// The share of the old value that a one-pole smoother keeps per sample, so that after the given
// time 1/e of a step is left. For 0.008 s at 48 kHz it is exp (-1/384), about 0.9974.
float smoothingOver (double seconds, double sampleRate)
{
    return static_cast<float> (std::exp (-1.0 / (sampleRate * seconds)));
}
} // namespace

void equalise (juce::AudioBuffer<float>& buffer, double sampleRate, const EffectParams& params)
{
    if (params.highPassHz > 0.0f)
        applyFilter (buffer, highPass (sampleRate, params.highPassHz));

    // A cutoff at or above the limit is skipped rather than lowered, so an open setting does not
    // dull the sound.
    if (params.lowPassHz > 0.0f && params.lowPassHz < highestFilterHz (sampleRate))
        for (const auto q : steepLowPassQs)
            applyFilter (buffer, lowPass (sampleRate, params.lowPassHz, q));

    if (std::abs (params.lowShelfDb) > flatDb)
        applyFilter (buffer, lowShelf (sampleRate, lowShelfHz, shelfQ, params.lowShelfDb));

    if (std::abs (params.highShelfDb) > flatDb)
        applyFilter (buffer, highShelf (sampleRate, highShelfHz, shelfQ, params.highShelfDb));

    if (std::abs (params.midDb) > flatDb)
        applyFilter (buffer, peak (sampleRate, params.midHz, midQ, params.midDb));
}

void compress (juce::AudioBuffer<float>& buffer, double sampleRate, const EffectParams& params)
{
    if (params.compress <= 0.0f)
        return;

    const auto loudest = buffer.getMagnitude (0, buffer.getNumSamples());

    // Leaves near silence alone, and an empty buffer too, whose magnitude is 0.
    if (loudest <= quietestCompressedPeak)
        return;

    // The threshold follows the phrase's own peak, so loud and quiet recordings are squeezed alike.
    const auto peakDb = juce::Decibels::gainToDecibels (loudest, static_cast<float> (silenceDb));
    // The threshold lies 6 to 18 dB under the peak as the amount goes from 0 to 1; at 0.5 it is 12
    // dB under, with a ratio of 2.5.
    const auto threshold = std::pow (10.0f, (peakDb - (6.0f + 12.0f * params.compress)) / 20.0f);
    const auto ratio = 1.0f + 3.0f * params.compress;
    const auto slope = 1.0f - 1.0f / ratio;
    const auto attack = smoothingOver (compressorAttackSeconds, sampleRate);
    const auto release = smoothingOver (compressorReleaseSeconds, sampleRate);

    const auto left = samplesOf (buffer, 0), right = samplesOf (buffer, 1);
    auto envelope = 0.0f;

    for (size_t i = 0; i < left.size(); ++i)
    {
        // The louder channel steers both, so the stereo image does not shift when only one is
        // loud.
        const auto level = std::max (std::abs (left[i]), std::abs (right[i]));
        const auto smoothing = envelope < level ? attack : release;
        envelope = smoothing * envelope + (1.0f - smoothing) * level;

        if (envelope > threshold)
        {
            // At a ratio of 4 the slope is 0.75: an envelope 12 dB over the threshold is turned
            // down by 9 dB, leaving 3. No gain is added back afterwards.
            const auto gain = std::pow (threshold / envelope, slope);
            left[i] *= gain;
            right[i] *= gain;
        }
    }
}

void saturate (juce::AudioBuffer<float>& buffer, double sampleRate, const EffectParams& params)
{
    if (params.warmth <= 0.0f)
        return;

    const auto drive = 7.0f * params.warmth + 1.0f;
    // The bias makes the curve lopsided, which adds even harmonics.
    const auto bias = params.warmthType == WarmthType::tube ? 0.12f * params.warmth : 0.0f;
    // Subtracted from each sample, so that silence stays at 0 despite the bias.
    const auto atRest = std::tanh (bias);
    // Without a bias, this scaling maps a sample of 1 to 1 at any drive.
    const auto atFullScale = std::tanh (drive);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (auto& sample : samplesOf (buffer, channel))
            sample = (std::tanh (drive * sample + bias) - atRest) / atFullScale;

    // Runs after the curve, so it also softens the harmonics just made. The cutoff falls from 16
    // kHz to 10 kHz at full warmth.
    if (params.warmthType == WarmthType::tape)
        applyFilter (buffer, lowPass (sampleRate, 16000.0 - 6000.0 * params.warmth));
}
} // namespace tavrel::effects
