/*
 * Runs a stereo phrase through a fixed series of stages, in place. Saved values are brought into
 * range first, since both the neutral check and the stages rely on them. With an active profile,
 * the loudness is measured before the first stage and restored after the last.
 */
#include "audio/effects/EffectsChain.h"

#include "audio/effects/Loudness.h"
#include "audio/effects/Stages.h"

#include <algorithm>
#include <cmath>

namespace tavrel
{
namespace
{
/** Beyond 0..1 the saved amounts would turn filter frequencies negative and delay lines huge. */
EffectParams withSavedValuesInRange (EffectParams params)
{
    // Clamping would let NaN through, so a value that is not finite falls back to its field's
    // default. For width that is 0.5, not 0, which would make the phrase mono.
    for (const auto amount : { &EffectParams::space, &EffectParams::dust, &EffectParams::warmth, &EffectParams::width })
        params.*amount =
            std::isfinite (params.*amount) ? std::clamp (params.*amount, 0.0f, 1.0f) : EffectParams {}.*amount;

    return params;
}

bool isNeutral (const EffectParams& params)
{
    // Pre-delay, chorus delay, mid frequency and the types are left out, so a set that differs
    // from neutral only in these leaves the buffer untouched.
    const auto largestAmount =
        std::max ({ params.space, params.dust, params.warmth, params.highPassHz, params.lowPassHz, params.compress,
                    params.chorus, params.phaser, params.wobble, params.crackle });
    // Cuts change the sound as much as boosts do, hence the absolute values.
    const auto largestGainDb =
        std::max ({ std::abs (params.lowShelfDb), std::abs (params.highShelfDb), std::abs (params.midDb) });

    return largestAmount <= 0.0f && largestGainDb < effects::flatDb && std::abs (params.width - 0.5f) < 1.0e-4f;
}
} // namespace

void applyEffects (juce::AudioBuffer<float>& buffer, double sampleRate, const EffectParams& unchecked,
                   std::stop_token stop)
{
    const auto params = withSavedValuesInRange (unchecked);

    if (buffer.getNumChannels() < 2 || buffer.getNumSamples() == 0 || isNeutral (params))
        return;

    // Decaying filter and reverb tails reach denormal numbers, which many processors handle far
    // more slowly.
    const juce::ScopedNoDenormals noDenormals;
    // silenceDb doubles as the mark for nothing to hold, so without a profile, or with silent
    // input, the last step is skipped.
    const auto loudnessToHold = params.active ? gatedLoudnessDb (buffer, sampleRate) : silenceDb;

    using namespace effects;

    // A long phrase spends seconds in the chain, which a stop should not wait out.
    for (const auto stage :
         { equalise, compress, saturate, addChorus, addPhaser, addDust, addRecordWear, addReverb, setWidth })
    {
        if (stop.stop_requested())
            return;

        stage (buffer, sampleRate, params);
    }

    // The loop does not see a stop that arrives during its last stage, so it is checked again
    // here.
    if (loudnessToHold > silenceDb && ! stop.stop_requested())
        holdLoudness (buffer, sampleRate, loudnessToHold);
}
} // namespace tavrel
