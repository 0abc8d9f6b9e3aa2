/*
 * Turns a style profile and an amount into a set of effect values, and any such set into a text
 * key. forProfile keeps the amount above 0 and at most 1 before valuesOf uses it in its formulas,
 * then marks the result active. keyText joins the fields in a fixed order, so adding, moving or
 * rounding a field differently changes every key.
 */
#include "audio/effects/EffectParams.h"

#include <algorithm>
#include <cmath>

namespace tavrel
{
namespace
{
// Fields that a case leaves out keep the defaults of EffectParams. Gains and effect amounts grow
// from 0 and width moves away from its neutral 0.5, but the pre-delays do not scale, and the
// filters start from a frequency of their own instead of from off.
EffectParams valuesOf (StyleProfile profile, float amount)
{
    switch (profile)
    {
        // At full amount the width is 0.38, the low-pass sits at 10000 Hz and the low shelf adds 1
        // dB.
        case StyleProfile::soul70:
            return { .space = 0.32f * amount,
                     .warmth = 0.3f * amount,
                     .width = 0.5f - 0.12f * amount,
                     .spaceType = SpaceType::plate,
                     .warmthType = WarmthType::tape,
                     .lowPassHz = 16000.0f - 6000.0f * amount,
                     .lowShelfDb = amount,
                     .highShelfDb = -3.0f * amount,
                     .midDb = 3.0f * amount,
                     .midHz = 1200.0f,
                     .compress = 0.45f * amount,
                     .preDelayMs = 15.0f };

        // At full amount the width reaches 0.95, still inside the 0..1 range. No filter frequency
        // is set, so both pass filters stay off.
        case StyleProfile::soul80:
            return { .space = 0.42f * amount,
                     .warmth = 0.12f * amount,
                     .width = 0.5f + 0.45f * amount,
                     .spaceType = SpaceType::digital,
                     .warmthType = WarmthType::tube,
                     .lowShelfDb = -1.5f * amount,
                     .highShelfDb = 6.0f * amount,
                     .midDb = 2.5f * amount,
                     .midHz = 3200.0f,
                     .compress = 0.35f * amount,
                     .chorus = 0.6f * amount,
                     .chorusDelayMs = 11.0f,
                     .preDelayMs = 25.0f };

        // The band narrows from both ends, to 150 Hz and 7000 Hz at full amount. The mid boost
        // stays at the default 1500 Hz.
        case StyleProfile::gospel:
            return { .space = 0.12f * amount,
                     .warmth = 0.45f * amount,
                     .width = 0.5f - 0.2f * amount,
                     .spaceType = SpaceType::room,
                     .warmthType = WarmthType::tube,
                     .highPassHz = 40.0f + 110.0f * amount,
                     .lowPassHz = 16000.0f - 9000.0f * amount,
                     .midDb = 3.5f * amount,
                     .compress = 0.35f * amount,
                     .wobble = 0.12f * amount,
                     .crackle = 0.6f * amount };

        // The low-pass falls by equal ratios instead of equal steps in Hz, which is closer to how
        // pitch is heard: an amount of 0.5 gives about 2900 Hz, where a straight line from 12000
        // to 700 would give 6350. The high-pass rises linearly from 80 to 300 Hz.
        case StyleProfile::lofi:
            return { .space = 0.12f * amount,
                     .warmth = 0.2f * amount,
                     .width = 0.5f - 0.3f * amount,
                     .spaceType = SpaceType::room,
                     .warmthType = WarmthType::tape,
                     .highPassHz = 80.0f + 220.0f * amount,
                     .lowPassHz = 12000.0f * std::pow (0.058333334f, amount), // down to 700 Hz
                     .compress = 0.3f * amount,
                     .wobble = 0.7f * amount,
                     .crackle = 0.35f * amount };

        // The low shelf cuts by up to 1 dB while the mid gains up to 5 dB, and the width ends at
        // 0.7.
        case StyleProfile::prog:
            return { .space = 0.4f * amount,
                     .warmth = 0.6f * amount,
                     .width = 0.5f + 0.2f * amount,
                     .spaceType = SpaceType::hall,
                     .warmthType = WarmthType::tube,
                     .lowShelfDb = -amount,
                     .highShelfDb = -1.5f * amount,
                     .midDb = 5.0f * amount,
                     .midHz = 1600.0f,
                     .compress = 0.3f * amount,
                     .phaser = 0.6f * amount,
                     .preDelayMs = 20.0f };
    }

    // A value without a case gets neutral settings. forProfile still marks them active, but the
    // chain's neutral check ignores that flag.
    return {};
}

template <typename Enum>
juce::String numberOf (Enum type)
{
    // Keys hold the enumerator's number, so renumbering an enum changes the keys of stored hashes.
    return juce::String (static_cast<int> (type));
}
} // namespace

EffectParams EffectParams::forProfile (StyleProfile profile, float amount)
{
    // Written as a negation so that NaN, which fails every comparison, also gives the neutral
    // values.
    if (! (amount > 0.0f))
        return {};

    auto params = valuesOf (profile, std::min (amount, 1.0f));
    params.active = true;
    return params;
}

juce::String EffectParams::keyText() const
{
    using juce::String;

    // Values that round alike share a key although operator== tells them apart: a space of 0.1231
    // and one of 0.1234 both give 0.123. The three type numbers stand together without a
    // separator, so hall, tube and vinyl give 310; this stays unambiguous while each has one
    // digit.
    const juce::StringArray fields (
        String (space, 3), String (dust, 3), String (warmth, 3), String (width, 3),
        numberOf (spaceType) + numberOf (warmthType) + numberOf (dustType), String (highPassHz, 1),
        String (lowPassHz, 1), String (lowShelfDb, 2), String (highShelfDb, 2), String (midDb, 2), String (midHz, 0),
        String (compress, 3), String (chorus, 3), String (chorusDelayMs, 1), String (phaser, 3), String (wobble, 3),
        String (crackle, 3), String (preDelayMs, 1), active ? "1" : "0");

    return fields.joinIntoString ("|");
}
} // namespace tavrel
