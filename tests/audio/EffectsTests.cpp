/*
 * Checks the effects by sending simple signals through applyEffects() and holdLoudness() and
 * comparing the results with worked-out numbers. The helpers at the top build one-second stereo
 * signals, run the effects on a copy and measure differences in decibels. Constant levels show
 * gains directly, sines show filters, and a ramp of time shows delays. Sung sounds serve where a
 * whole profile or the reverb is judged.
 */
#include "audio/effects/EffectsChain.h"
#include "audio/effects/Loudness.h"
#include "support/Sandbox.h"
#include "support/Sound.h"

#include <gmock/gmock.h>

#include <numbers>

namespace tavrel::test
{
namespace
{
using Buffer = juce::AudioBuffer<float>;
using enum StyleProfile;

constexpr double rate = 48000.0;
constexpr std::array profiles { soul70, soul80, gospel, lofi, prog };

// Takes the buffer by value, so a caller's dry sound stays as it was for comparison. The result
// can be longer than the input, as reverb adds a tail.
Buffer coloured (Buffer buffer, const EffectParams& params, double sampleRate = rate)
{
    applyEffects (buffer, sampleRate, params);
    return buffer;
}

Buffer oneSecondOf (const std::function<double (double seconds)>& signal)
{
    Buffer buffer (2, static_cast<int> (rate));

    for (int i = 0; i < buffer.getNumSamples(); ++i)
        for (const auto channel : { 0, 1 })
            buffer.setSample (channel, i, static_cast<float> (signal (i / rate)));

    return buffer;
}

Buffer steady (double level)
{
    return oneSecondOf ([=] (double) { return level; });
}

Buffer sine (double hz)
{
    // The low amplitude, -60 dB, lets the warmth case below be checked as a plain gain.
    return oneSecondOf ([=] (double seconds) { return 0.001 * std::sin (2.0 * std::numbers::pi * hz * seconds); });
}

/** Each sample holds its own time, so that a delay can be read off the output. */
Buffer timeRamp()
{
    return oneSecondOf ([] (double seconds) { return seconds; });
}

// The level of what remains after subtracting second from first, relative to second. Around -100
// means practically equal; near 0 the difference is as strong as the sound itself. Only the
// shorter length is subtracted, so a reverb tail does no harm.
double differenceDb (const Buffer& first, const Buffer& second)
{
    auto difference = excerpt (first, 0, std::min (first.getNumSamples(), second.getNumSamples()));

    for (const auto channel : { 0, 1 })
        difference.addFrom (channel, 0, second, channel, 0, difference.getNumSamples(), -1.0f);

    return levelDb (difference) - levelDb (second);
}
} // namespace

TEST (StyleProfiles, HaveTheirNamesAndValues)
{
    struct Row
    {
        StyleProfile profile;
        const char *saved, *display, *valuesAtHalf;
    };

    // The last column is the text of keyText() at an amount of 0.5. It pins each profile's values,
    // so retuning a profile means updating its row.
    const Row rows[] {
        { soul70, "soul70", "70s Soul",
          "0.160|0.000|0.150|0.440|100|0.0|13000.0|0.50|-1.50|1.50|1200|0.225|0.000|12.0|0.000|0.000|0.000|15.0|1" },
        { soul80, "soul80", "80s Soul",
          "0.210|0.000|0.060|0.725|510|0.0|0.0|-0.75|3.00|1.25|3200|0.175|0.300|11.0|0.000|0.000|0.000|25.0|1" },
        { gospel, "gospel", "Gospel",
          "0.060|0.000|0.225|0.400|010|95.0|11500.0|0.00|0.00|1.75|1500|0.175|0.000|12.0|0.000|0.060|0.300|0.0|1" },
        { lofi, "lofi", "Lo-fi",
          "0.060|0.000|0.100|0.350|000|190.0|2898.3|0.00|0.00|0.00|1500|0.150|0.000|12.0|0.000|0.350|0.175|0.0|1" },
        { prog, "prog", "Prog Rock",
          "0.200|0.000|0.300|0.600|310|0.0|0.0|-0.50|-0.75|2.50|1600|0.150|0.000|12.0|0.300|0.000|0.000|20.0|1" },
    };

    for (const auto& row : rows)
    {
        EXPECT_EQ (savedName (row.profile), row.saved);
        EXPECT_EQ (displayName (row.profile), row.display);
        EXPECT_EQ (profileFromSavedName (row.saved), row.profile);
        EXPECT_EQ (EffectParams::forProfile (row.profile, 0.5f).keyText(), row.valuesAtHalf);
        // An amount above 1 counts as 1, and an amount of 0 gives the default values, whatever the
        // profile.
        EXPECT_EQ (EffectParams::forProfile (row.profile, 1.7f), EffectParams::forProfile (row.profile, 1.0f));
        EXPECT_EQ (EffectParams::forProfile (row.profile, 0.0f), EffectParams {});
    }

    // Saved names are matched exactly: the display name, which differs only in its capital, is not
    // accepted.
    EXPECT_EQ (profileFromSavedName ("Gospel"), std::nullopt);
}

TEST (StyleProfiles, EachSoundsItsOwnAndHoldsTheLoudness)
{
    const auto dry = sing ({ .seconds = 2.0, .channels = 2 });
    // Starting with the dry sound makes each profile prove itself against that as well as against
    // the profiles before it.
    std::vector<Buffer> heard { dry };

    for (const auto profile : profiles)
    {
        SCOPED_TRACE (savedName (profile));
        const auto wet = coloured (dry, EffectParams::forProfile (profile, 1.0f));

        EXPECT_NEAR (gatedLoudnessDb (wet, rate), gatedLoudnessDb (dry, rate), 0.25);
        // Cut to the dry length, so that a tail does not pull the average level down.
        EXPECT_NEAR (levelDb (excerpt (wet, 0, dry.getNumSamples())), levelDb (dry), 3.0);

        for (const auto& other : heard)
            EXPECT_GT (differenceDb (wet, other), -10.0);

        heard.push_back (wet);
    }

    const auto brightnessOf = [&] (StyleProfile profile)
    { return spectralCentreHz (coloured (dry, EffectParams::forProfile (profile, 1.0f)), rate); };

    EXPECT_LT (brightnessOf (lofi), 0.85 * spectralCentreHz (dry, rate));
    EXPECT_GT (brightnessOf (soul80), spectralCentreHz (dry, rate));
}

TEST (Effects, LeaveNeutralValuesAndMonoBuffersAlone)
{
    const auto stereo = sing ({ .seconds = 0.1, .channels = 2, .peak = 1.0f });
    const auto mono = sing ({ .seconds = 0.1 });

    // A pre-delay has nothing to delay without reverb, so even an active set of such values must
    // leave full-scale samples untouched.
    EXPECT_TRUE (sameSamples (coloured (stereo, { .preDelayMs = 20.0f, .active = true }), stereo));
    EXPECT_TRUE (sameSamples (coloured (mono, EffectParams::forProfile (prog, 1.0f)), mono));
}

TEST (Effects, FiltersHaveTheirGains)
{
    // Each sine sits at the frequency under test: a shelf gives half its decibels there and the
    // mid band all of them. The low pass at 22000 Hz is expected to change nothing. For warmth,
    // 18.06 dB is a gain of 8 and 3.01 dB is a halving of power.
    const std::tuple<EffectParams, double, double> cases[] {
        { { .highPassHz = 300.0f }, 300.0, -3.01 },    { { .lowPassHz = 700.0f }, 700.0, -5.35 },
        { { .lowPassHz = 22000.0f }, 22000.0, 0.0 },   { { .lowShelfDb = 6.0f }, 250.0, 3.0 },
        { { .highShelfDb = -6.0f }, 4000.0, -3.0 },    { { .midDb = 5.0f, .midHz = 1600.0f }, 1600.0, 5.0 },
        { { .warmth = 1.0f }, 10000.0, 18.06 - 3.01 },
    };

    for (const auto& [params, hz, gainDb] : cases)
        EXPECT_NEAR (levelDb (coloured (sine (hz), params)) - levelDb (sine (hz)), gainDb, 0.05) << params.keyText();
}

TEST (Effects, CompressorSqueezesLoudAndQuietPhrasesAlike)
{
    // 18 dB over the threshold at 4:1.
    for (const auto level : { 0.9, 0.001 })
        EXPECT_NEAR (levelDb (excerpt (coloured (steady (level), { .compress = 1.0f }), 24000, 100))
                         - levelDb (steady (level)),
                     -13.5, 0.01);

    // At about -126 dB the input counts as silence and must not be changed.
    EXPECT_TRUE (sameSamples (coloured (steady (5.0e-7), { .compress = 1.0f }), steady (5.0e-7)));
}

TEST (Effects, TubeSaturationIsLopsidedAndKeepsSilenceSilent)
{
    const auto output = [] (double input)
    { return coloured (steady (input), { .warmth = 1.0f, .warmthType = WarmthType::tube }).getSample (0, 0); };

    // The two magnitudes add up to 2 but differ by about 0.24, which is the lopsidedness; zero
    // must still give exactly zero.
    EXPECT_NEAR (output (1.0), 0.8806f, 1.0e-4f);
    EXPECT_NEAR (output (-1.0), -1.1194f, 1.0e-4f);
    EXPECT_EQ (output (0.0), 0.0f);
}

TEST (Effects, ChorusAndWowSweepTheirDelays)
{
    const auto chorus = coloured (timeRamp(), { .chorus = 1.0f });
    const auto wow = coloured (timeRamp(), { .wobble = 1.0f });

    for (const auto index : { 4800, 19000, 45000 })
    {
        const auto seconds = index / rate;
        const auto sineOf = [=] (double hz, double phase)
        { return std::sin (2.0 * std::numbers::pi * hz * seconds + phase); };
        // Undoes a mix of the dry ramp plus 0.55 of the delayed one. At 0.1 s with a delay of 12
        // ms the output is 0.1 + 0.55 * 0.088 = 0.1484, and this turns it back into 12.
        const auto chorusDelayMs = [&] (int channel)
        { return 1000.0 * (seconds - (chorus.getSample (channel, index) - seconds) / 0.55); };

        EXPECT_NEAR (chorusDelayMs (0), 12.0 + 1.4 * sineOf (0.33, 0.0), 0.002);
        EXPECT_NEAR (chorusDelayMs (1), 17.4 + 1.4 * sineOf (0.27, 1.7), 0.002);
        // The wow replaces the dry sound instead of joining it, so the delay is simply the time
        // less the sample. It stays between 0 and 2.5 ms.
        EXPECT_NEAR (1000.0 * (seconds - wow.getSample (1, index)),
                     1.25 * (1.0 + 0.25 * sineOf (6.0, 1.3) + 0.75 * sineOf (0.7, 0.0)), 0.002);
    }
}

TEST (Effects, PhaserNotchPassesEachChannelAtItsOwnTime)
{
    // Four stages turn the phase half-way round at 0.414 of the sweep, which passes 1449 Hz on its way up and down.
    const auto phased = coloured (sine (600.0), { .phaser = 1.0f });

    for (const auto& [channel, expectedSeconds] : { std::pair { 0, 0.41 }, std::pair { 1, 0.48 } })
    {
        const auto levelAt = [&phased, side = channel] (int start) { return phased.getRMSLevel (side, start, 480); };
        auto quietest = 480;

        // Looks for the quietest window of 10 ms. The windows begin at 10 ms, which leaves out the
        // very start of the sound.
        for (int start = quietest; start < 47000; start += 480)
            quietest = levelAt (start) < levelAt (quietest) ? start : quietest;

        // The tolerance is smaller than half the distance between the two times, so the channels
        // cannot pass with each other's notch.
        EXPECT_NEAR (quietest / rate, expectedSeconds, 0.03);
    }
}

TEST (Effects, WearAddsHissAndOnlyRecordsCrackle)
{
    const auto vinyl = coloured (steady (0.0), { .dust = 1.0f });
    const auto cassette = coloured (steady (0.0), { .dust = 1.0f, .dustType = DustType::cassette });
    const auto record = coloured (steady (0.0), { .crackle = 1.0f });

    EXPECT_NEAR (levelDb (cassette), -51.4, 0.5);
    // A low peak shows hiss without clicks, whereas the two record sounds must rise well above it.
    EXPECT_LT (cassette.getMagnitude (0, 48000), 0.012f);
    EXPECT_GT (vinyl.getMagnitude (0, 48000), 0.03f);
    EXPECT_GT (record.getMagnitude (0, 48000), 0.03f);
    // The right channel is a scaled copy of the left, so both carry the same noise.
    EXPECT_FLOAT_EQ (vinyl.getSample (1, 100), 0.97f * vinyl.getSample (0, 100));
    EXPECT_FLOAT_EQ (record.getSample (1, 100), 0.95f * record.getSample (0, 100));
}

TEST (Effects, ReverbKeepsTheDrySoundAndAddsATailThatEndsInSilence)
{
    const auto dry = sing ({ .seconds = 0.5, .channels = 2 });

    for (const auto& [type, tail] : { std::pair { SpaceType::plate, 114000 }, std::pair { SpaceType::gated, 8640 } })
    {
        const auto wet = coloured (dry, { .space = 0.5f, .spaceType = type, .preDelayMs = 15.0f });
        // 720 samples are the 15 ms of pre-delay. The tails last 2.375 s for the plate and 0.18 s
        // for the gated space. This has to hold before the excerpts below make sense.
        ASSERT_EQ (wet.getNumSamples(), 24000 + 720 + tail);

        // The first echo follows the pre-delay by about 25 ms.
        EXPECT_LT (differenceDb (excerpt (wet, 0, 1900), excerpt (dry, 0, 1900)), -100.0);
        // The dry sound ends at sample 24000, so what is heard from there on is reverb alone.
        EXPECT_GT (levelDb (excerpt (wet, 24000, 4800)), levelDb (dry) - 20.0);
        EXPECT_LT (wet.getMagnitude (wet.getNumSamples() - 10, 10), 1.0e-4f);
    }
}

TEST (Effects, WidthScalesTheSideAgainstTheMiddle)
{
    auto hardLeft = steady (0.5);
    hardLeft.clear (1, 0, hardLeft.getNumSamples());

    // Half a unit on the left alone is 0.25 of middle and 0.25 of side. Width 0 drops the side and
    // leaves 0.25 in both channels. Width 1 gives a middle of 0.2125 and a side of 0.5, whose sum
    // is 0.7125 and whose difference is -0.2875.
    for (const auto& [width, left, right] :
         { std::tuple { 0.0f, 0.25f, 0.25f }, std::tuple { 1.0f, 0.7125f, -0.2875f } })
    {
        const auto buffer = coloured (hardLeft, { .width = width });
        EXPECT_FLOAT_EQ (buffer.getSample (0, 0), left);
        EXPECT_FLOAT_EQ (buffer.getSample (1, 0), right);
    }
}

TEST (Effects, LimiterDucksAroundAPeakAndNowhereElse)
{
    auto buffer = steady (0.1);
    buffer.setSample (0, 24000, 1.8665f);
    // The target is the buffer's own loudness, so what changes is the work of the limiter.
    holdLoudness (buffer, rate, gatedLoudnessDb (buffer, rate));

    // The peak is halved to reach 0.93325.
    EXPECT_NEAR (buffer.getSample (0, 24000), 0.93325f, 1.0e-4f);

    // The right channel has no peak, so it shows the gain that both channels share. It is at three
    // quarters 18 samples ahead of the peak, at half on it, back at three quarters after 20 ms,
    // and untouched at the outer two points.
    for (const auto& [index, level] :
         { std::pair { 23960, 0.1f }, { 23982, 0.075f }, { 24000, 0.05f }, { 24960, 0.075f }, { 26000, 0.1f } })
        EXPECT_NEAR (buffer.getSample (1, index), level, 1.0e-4f) << "at " << index;
}

TEST (Effects, SavedValuesOutOfRangeSoundLikeTheNearestInRange)
{
    const auto dry = sing ({ .seconds = 0.2, .channels = 2 });
    const auto with = [&] (float amount, float width)
    { return coloured (dry, { .space = amount, .dust = amount, .warmth = amount, .width = width }); };

    const auto notANumber = std::numeric_limits<float>::quiet_NaN();

    EXPECT_TRUE (sameSamples (with (3.0e38f, 3.0e38f), with (1.0f, 1.0f)));
    EXPECT_TRUE (sameSamples (with (-3.0e38f, -3.0e38f), with (0.0f, 0.0f)));
    // NaN counts as a value that was never set, for the width too, and so gives the dry sound; the
    // low limit would have given a width of 0.
    EXPECT_TRUE (sameSamples (with (notANumber, notANumber), dry));
}

TEST (Effects, AreStableFrom8To384Kilohertz)
{
    for (const auto sampleRate : { 8000.0, 11025.0, 22050.0, 384000.0 })
    {
        const auto dry = sing ({ .seconds = 0.25, .sampleRate = sampleRate, .channels = 2, .peak = 0.1f });

        for (const auto profile : profiles)
            for (const auto amount : { 0.01f, 1.0f })
            {
                // Without the loudness hold, which would hide a filter that runs away.
                auto params = EffectParams::forProfile (profile, amount);
                params.active = false;
                // Without a tail, both levels below are taken over the same length.
                params.space = 0.0f;
                // Adds wear to profiles that have none, so that it is tried at each sample rate
                // too.
                params.dust = amount;

                const auto wet = coloured (dry, params, sampleRate);
                SCOPED_TRACE (testing::Message() << savedName (profile) << " " << amount << " at " << sampleRate);
                EXPECT_TRUE (allFinite (wet));
                // The margin is wide, since the profiles do change the level; it is there to catch
                // a filter that grows or dies away.
                EXPECT_NEAR (levelDb (wet), levelDb (dry), 15.0);
            }
    }
}
} // namespace tavrel::test
