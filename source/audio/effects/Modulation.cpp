/*
 * Adds two modulation effects in place, each mixed with the dry signal. The chorus reads a copy of
 * each channel at a slowly swaying delay, while the phaser sends each channel through all-pass
 * stages whose frequency sweeps up and down. Oscillators and phasers are created anew on each
 * call, so every buffer starts at the same point of the sweep. Both effects use channels 0 and 1.
 */
#include "audio/effects/Modulation.h"

#include "audio/effects/Filters.h"
#include "audio/effects/Samples.h"
#include "audio/effects/Stages.h"

#include <array>
#include <utility>
#include <vector>

namespace tavrel::effects
{
namespace
{
struct ChorusVoicing
{
    double depthMs;
    std::array<double, 2> ratesHz;
};

constexpr ChorusVoicing tightChorus { 1.4, { 0.33, 0.27 } };
constexpr ChorusVoicing wideChorus { 2.2, { 0.18, 0.13 } };
constexpr float longestTightDelayMs = 18.0f;
// One factor per channel: a delay of 20 ms becomes 20 ms on the left and 29 ms on the right.
constexpr std::array chorusDelayFactors { 1.0, 1.45 };
constexpr std::array chorusPhases { 0.0, 1.7 };
constexpr float chorusLevel = 0.55f;

/** One channel's four swept all-pass stages. */
class Phaser
{
public:
    // The target is computed from the rate and the phase, so those two must stay declared before
    // it.
    Phaser (double rate, double sweepPhase) : sampleRate (rate), phase (sweepPhase), target (coefficientAt (0)) {}

    float process (float input)
    {
        const auto coefficient = nextCoefficient();
        // The previous output is fed back into the first stage, which sharpens the notches. The
        // feedback must stay below 1 for the loop to die away.
        auto value = feedback * lastOutput + input;

        for (auto& state : states)
        {
            // A first-order all-pass: it leaves levels alone and shifts phase. The notches appear
            // only when the caller mixes the result with the dry signal.
            const auto output = coefficient * value + state;
            state = value - coefficient * output;
            value = output;
        }

        return lastOutput = value;
    }

private:
    static constexpr float feedback = 0.35f;
    static constexpr double lowestHz = 300.0;
    static constexpr double sweepRatio = 6.6666665;
    static constexpr double radiansPerSecond = 1.7592919;

    // The sweep is so slow that a straight line over this many samples is as exact as a float can say.
    static constexpr int stride = 16;

    // The sweep runs from 0 to 1 and is applied as an exponent, so it moves evenly in pitch: 0
    // gives 300 Hz, 0.5 about 775 Hz and 1 about 2000 Hz. The upper limit keeps the tangent away
    // from its pole at half the sample rate.
    float coefficientAt (int sample) const
    {
        const auto sweep = 0.5 * std::sin (radiansPerSecond * sample / sampleRate + phase) + 0.5;
        const auto hz = std::min (lowestHz * std::pow (sweepRatio, sweep), highestFilterHz (sampleRate));
        const auto k = std::tan (std::numbers::pi * hz / sampleRate);
        return static_cast<float> ((k - 1.0) / (k + 1.0));
    }

    float nextCoefficient()
    {
        const auto offset = position % stride;

        // Every 16 samples the old target becomes the origin, so the line has no jumps. At
        // position 0 the origin is the value for sample 0 and the target that for sample 16.
        if (offset == 0)
            origin = std::exchange (target, coefficientAt (position + stride));

        ++position;
        return origin + (target - origin) * static_cast<float> (offset) / stride;
    }

    const double sampleRate, phase;
    int position = 0;
    float origin = 0.0f, target;
    float lastOutput = 0.0f;
    std::array<float, 4> states {};
};
} // namespace

void addChorus (juce::AudioBuffer<float>& buffer, double sampleRate, const EffectParams& params)
{
    if (params.chorus <= 0.0f)
        return;

    const auto& voicing = params.chorusDelayMs > longestTightDelayMs ? wideChorus : tightChorus;

    for (size_t channel = 0; channel < 2; ++channel)
    {
        const auto samples = samplesOf (buffer, static_cast<int> (channel));
        // The delayed reads need the untouched input; reading the buffer being written would feed
        // the chorus back into itself.
        const std::vector dry (samples.begin(), samples.end());
        const auto baseMs = params.chorusDelayMs * chorusDelayFactors[channel];
        Oscillator sway (voicing.ratesHz[channel], sampleRate, chorusPhases[channel]);

        for (size_t i = 0; i < samples.size(); ++i)
        {
            const auto delayMs = baseMs + voicing.depthMs * sway.next();

            // Before the delay has elapsed there is nothing to read, and sampleAt does not accept
            // a negative position.
            if (const auto position = static_cast<double> (i) - delayMs * 0.001 * sampleRate; position >= 0.0)
                samples[i] += chorusLevel * params.chorus * sampleAt (dry, position);
        }
    }
}

void addPhaser (juce::AudioBuffer<float>& buffer, double sampleRate, const EffectParams& params)
{
    if (params.phaser <= 0.0f)
        return;

    const auto dryLevel = 1.0f - 0.25f * params.phaser;
    const auto wetLevel = 0.5f * params.phaser;
    const auto left = samplesOf (buffer, 0), right = samplesOf (buffer, 1);
    // The right sweep runs a quarter turn ahead: it starts at the top while the left starts
    // midway, which spreads the effect across the stereo field.
    Phaser leftPhaser (sampleRate, 0.0), rightPhaser (sampleRate, std::numbers::pi / 2.0);

    for (size_t i = 0; i < left.size(); ++i)
    {
        left[i] = dryLevel * left[i] + wetLevel * leftPhaser.process (left[i]);
        right[i] = dryLevel * right[i] + wetLevel * rightPhaser.process (right[i]);
    }
}
} // namespace tavrel::effects
