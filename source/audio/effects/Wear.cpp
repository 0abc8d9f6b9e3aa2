/*
 * Imitates worn playback media by bending the pitch with a drifting delay and adding hiss and
 * crackle. addDust and addRecordWear choose the settings and scale them by an amount, and addWow
 * and addNoise do the work in place on two channels. The pitch and filter steps come before the
 * noise, so the noise is neither bent nor muffled with the voice. Seeds and starting phases are
 * fixed, so the same input and settings give the same result.
 */
#include "audio/effects/Filters.h"
#include "audio/effects/Modulation.h"
#include "audio/effects/Samples.h"
#include "audio/effects/Stages.h"

#include <vector>

namespace tavrel::effects
{
namespace
{
/** A delay that drifts with a slow sine and trembles with a fast one. */
struct Wow
{
    // The whole range of the delay at an amount of 1, from none to the longest.
    double fullDepthSeconds;
    double slowHz;
    double fastHz;
    // The fast sine's part of the motion; the slow one gets the rest, so the two add up to at most
    // 1.
    double fastShare;
};

struct Noise
{
    juce::int64 seed;
    float hissDb;
    double hissLowPassHz;
    float crackleDb;
    double cracklesPerSecond;
    float rightGain;
};

struct DustFlavour
{
    Wow wow;
    // The cutoff as dust nears 0; addDust lowers it by 6000 Hz at full dust, which takes vinyl
    // from 12 kHz to 6 kHz.
    double openLowPassHz;
    double hissLowPassHz;
    double fullCracklesPerSecond;
};

constexpr DustFlavour vinylDust { { 0.0008, 0.55, 4.5, 0.3 }, 12000.0, 9000.0, 6.0 };
constexpr DustFlavour cassetteDust { { 0.0018, 0.9, 7.0, 0.3 }, 10000.0, 5000.0, 0.0 };

constexpr Wow recordWow { 0.0025, 0.7, 6.0, 0.25 };
constexpr double brightestSurfaceNoiseHz = 6000.0;

constexpr double fastWowPhase = 1.3;
constexpr size_t wowMargin = 4;

void addWow (juce::AudioBuffer<float>& buffer, double sampleRate, const Wow& wow, float amount)
{
    const auto depth = wow.fullDepthSeconds * sampleRate * amount;
    // Silence put before the phrase, longer than the deepest delay, so the first samples never
    // read at a negative position. At 48 kHz a full recordWow is 120 samples deep and gets a lead
    // of about 124.
    const auto lead = static_cast<size_t> (std::ceil (depth)) + wowMargin;
    std::vector<float> delayLine (lead + static_cast<size_t> (buffer.getNumSamples()));

    for (int channel = 0; channel < 2; ++channel)
    {
        const auto samples = samplesOf (buffer, channel);
        // Only the part after the lead is overwritten, so the lead is still silent for the second
        // channel.
        std::ranges::copy (samples, delayLine.data() + lead);
        // Restarted for each channel, so both drift alike and the stereo image stays still.
        Oscillator slow (wow.slowHz, sampleRate), fast (wow.fastHz, sampleRate, fastWowPhase);

        for (size_t i = 0; i < samples.size(); ++i)
        {
            // Moves the sum from -1..1 to 0..1, so the sound is only ever delayed, never read
            // ahead.
            const auto drift = (wow.fastShare * fast.next() + (1.0 - wow.fastShare) * slow.next()) * 0.5 + 0.5;
            samples[i] = sampleAt (delayLine, static_cast<double> (lead + i) - drift * depth);
        }
    }
}

void addNoise (juce::AudioBuffer<float>& buffer, double sampleRate, const Noise& noise)
{
    const auto hissLevel = juce::Decibels::decibelsToGain (noise.hissDb);
    const auto crackleLevel = juce::Decibels::decibelsToGain (noise.crackleDb);
    // The chance per sample: 6 crackles per second at 48 kHz give 0.000125.
    const auto crackleChance = noise.cracklesPerSecond / sampleRate;
    const auto left = samplesOf (buffer, 0), right = samplesOf (buffer, 1);

    Filter colour (lowPass (sampleRate, noise.hissLowPassHz));
    juce::Random random (noise.seed);
    const auto white = [&random] { return 2.0f * random.nextFloat() - 1.0f; };

    for (size_t i = 0; i < left.size(); ++i)
    {
        auto added = hissLevel * static_cast<float> (colour.processSample (white()));

        // A crackle is a single sample of random height and sign. The first test also saves a
        // random draw when there are no crackles, so removing it would change the hiss that a seed
        // yields.
        if (crackleChance > 0.0 && random.nextFloat() < crackleChance)
            added += crackleLevel * white();

        left[i] += added;
        // Both channels get the same noise, the right slightly quieter, so it sits close to the
        // centre.
        right[i] += noise.rightGain * added;
    }
}
} // namespace

void addDust (juce::AudioBuffer<float>& buffer, double sampleRate, const EffectParams& params)
{
    const auto dust = params.dust;

    if (dust <= 0.0f)
        return;

    const auto& flavour = params.dustType == DustType::cassette ? cassetteDust : vinylDust;

    addWow (buffer, sampleRate, flavour.wow, dust);
    applyFilter (buffer, lowPass (sampleRate, flavour.openLowPassHz - 6000.0 * dust));
    applyFilter (buffer, highPass (sampleRate, 60.0 + 100.0 * dust));
    // Hiss rises from -54 dB to -40 dB with dust, and crackle from -30 dB to -22 dB while it also
    // becomes more frequent.
    addNoise (buffer, sampleRate,
              { .seed = 1234,
                .hissDb = 14.0f * dust - 54.0f,
                .hissLowPassHz = flavour.hissLowPassHz,
                .crackleDb = 8.0f * dust - 30.0f,
                .cracklesPerSecond = flavour.fullCracklesPerSecond * dust,
                .rightGain = 0.97f });
}

void addRecordWear (juce::AudioBuffer<float>& buffer, double sampleRate, const EffectParams& params)
{
    // Wobble and crackle are independent amounts, so this must come before the return for no
    // crackle.
    if (params.wobble > 0.0f)
        addWow (buffer, sampleRate, recordWow, params.wobble);

    if (params.crackle <= 0.0f)
        return;

    // Noise much brighter than a muffled voice would sit on top of it rather than under it.
    const auto hissLowPassHz =
        params.lowPassHz > 0.0f ? std::min (1.5 * params.lowPassHz, brightestSurfaceNoiseHz) : brightestSurfaceNoiseHz;

    addNoise (buffer, sampleRate,
              { .seed = 4321,
                .hissDb = 12.0f * params.crackle - 60.0f,
                .hissLowPassHz = hissLowPassHz,
                .crackleDb = 8.0f * params.crackle - 32.0f,
                .cracklesPerSecond = 7.0 * params.crackle,
                .rightGain = 0.95f });
}
} // namespace tavrel::effects
