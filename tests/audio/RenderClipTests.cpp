/*
 * Checks rendering from source audio to finished clip: pitch, length, loudness, trims, fades,
 * level, cancelling, the settings hash and the WAV export. Most tests go through the render
 * helper, which keeps the source's sample rate so that only the edits can change the length. Sung
 * vowels serve where pitch or spectrum is measured, straight ramps where single samples can be
 * worked out by hand. Two tests use Stretcher directly, for its alignment and for failures during
 * construction.
 */
#include "audio/effects/EffectsChain.h"
#include "audio/effects/StyleProfile.h"
#include "audio/render/RenderClip.h"
#include "audio/render/Stretcher.h"
#include "support/Sandbox.h"
#include "support/Sound.h"

#include <gmock/gmock.h>

#include <future>

namespace tavrel::test
{
namespace
{
constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();

SourceAudio sung (const Vowel& vowel = {})
{
    return { sing (vowel), vowel.sampleRate };
}

juce::AudioBuffer<float> render (const SourceAudio& source, const RenderSettings& settings)
{
    // The clip dies with this statement, so its buffer is returned by value.
    return renderClip (source, settings, source.sampleRate)->buffer;
}

/** One second at 1 kHz. */
SourceAudio line (float from, float to)
{
    // A time of 0.1 s is 100 samples here, and in a line from 0 to 1 sample i has the value i /
    // 1000, so a value tells where it came from. The end value itself is never reached.
    SourceAudio source { juce::AudioBuffer<float> (1, 1000), 1000.0 };

    for (int i = 0; i < 1000; ++i)
        source.buffer.setSample (0, i, from + (to - from) * static_cast<float> (i) / 1000.0f);

    return source;
}

bool hasEqualChannels (const juce::AudioBuffer<float>& buffer)
{
    // Reads channels 0 and 1, so the buffer must have at least two.
    return std::equal (buffer.getReadPointer (0), buffer.getReadPointer (0) + buffer.getNumSamples(),
                       buffer.getReadPointer (1));
}
} // namespace

TEST (RenderClip, EveryKeyIsInTuneAndKeepsItsFormantsLengthAndLoudness)
{
    // Quiet enough that no key meets the peak ceiling.
    const auto source = sung ({ .seconds = 1.5, .peak = 0.2f });
    const auto originalCentreHz = spectralCentreHz (source.buffer, source.sampleRate);

    for (int semitones = -12; semitones <= 12; ++semitones)
    {
        SCOPED_TRACE (semitones);
        const auto buffer = render (source, { .semitones = semitones });

        ASSERT_EQ (buffer.getNumSamples(), source.buffer.getNumSamples());
        // The expected pitch runs from 110 Hz at -12 to 440 Hz at 12, with 5 cents allowed.
        EXPECT_NEAR (centsFrom (220.0 * std::exp2 (semitones / 12.0), buffer, source.sampleRate), 0.0, 5.0);
        EXPECT_NEAR (levelDb (buffer), levelDb (source.buffer), 0.05);

        // Smaller shifts move the centre by less than the spacing of the harmonics does.
        if (std::abs (semitones) >= 7)
        {
            const auto formantShift =
                12.0 * std::log2 (spectralCentreHz (buffer, source.sampleRate) / originalCentreHz);
            // If the formants moved along with the pitch, the centre would shift by the full
            // number of semitones. It has to stay below 0.35 of that downwards and 0.65 upwards:
            // 4.2 semitones at -12 and 7.8 at 12.
            EXPECT_LT (std::abs (formantShift), (semitones < 0 ? 0.35 : 0.65) * std::abs (semitones));
        }
    }
}

TEST (RenderClip, CentsAndResamplingGiveTheRightPitchAndLength)
{
    const auto clip = renderClip (sung ({ .sampleRate = 44100.0, .channels = 2 }), { .cents = -40 }, 48000.0);

    // One second at 44100 Hz has to become one second at 48000, so the length follows the output
    // rate; the pitch moves by the 40 cents alone.
    EXPECT_NEAR (clip->buffer.getNumSamples(), 48000, 1);
    EXPECT_NEAR (centsFrom (220.0, clip->buffer, 48000.0), -40.0, 5.0);
}

TEST (RenderClip, RateChangesTheLengthButNotThePitch)
{
    const auto source = sung ({ .sampleRate = 24000.0 });

    for (const auto rate : { 0.5, 1.5 })
    {
        const auto buffer = render (source, { .rate = rate });
        // The rate multiplies the length: 0.5 gives 12000 samples and 1.5 gives 36000.
        ASSERT_EQ (buffer.getNumSamples(), juce::roundToInt (24000 * rate));
        EXPECT_NEAR (centsFrom (220.0, buffer, 24000.0), 0.0, 5.0);
        // Compares a stretch shortly before the end with the whole, since a stretcher that lost
        // its tail could still return the right number of samples.
        EXPECT_NEAR (levelDb (excerpt (buffer, buffer.getNumSamples() - 1200, 600)), levelDb (buffer), 3.0);
    }
}

TEST (RenderClip, IsBitIdenticalWhateverOtherThreadsRender)
{
    const auto source = sung ({ .sampleRate = 16000.0, .channels = 2 });
    const RenderSettings settings { .semitones = 3,
                                    .rate = 2.5,
                                    .effects = EffectParams::forProfile (StyleProfile::lofi, 1.0f) };

    std::array<std::future<juce::AudioBuffer<float>>, 3> others;

    // The renders share the source and the settings by reference. Both are declared before the
    // futures, whose destructors wait for their threads, so they stay valid even if the ASSERT
    // below returns early.
    for (auto& other : others)
        other = std::async (std::launch::async, [&] { return render (source, settings); });

    const auto buffer = render (source, settings);
    // Without this, buffers of equal silence would pass the comparison.
    ASSERT_GT (levelDb (buffer), -40.0);

    for (auto& other : others)
        EXPECT_TRUE (sameSamples (other.get(), buffer));
}

TEST (RenderClip, EqualChannelsStayEqualAndDifferentOnesDifferent)
{
    const auto mono = sung ({ .sampleRate = 16000.0 });
    // An unedited render turns the mono source into two equal channels. Shifting that must give
    // the same samples as shifting the mono source itself.
    const SourceAudio doubled { render (mono, {}), mono.sampleRate };
    const auto shifted = render (mono, { .semitones = 5 });

    EXPECT_TRUE (hasEqualChannels (shifted));
    EXPECT_TRUE (sameSamples (render (doubled, { .semitones = 5 }), shifted));
    EXPECT_FALSE (hasEqualChannels (render (sung ({ .sampleRate = 16000.0, .channels = 2 }), { .semitones = 5 })));
}

TEST (RenderClip, WithoutEditsGivesTheSourceBack)
{
    // A peak of 0.99 lies just under the ceiling of 0.999, so the level is left alone too and the
    // samples can be compared exactly.
    auto source = sung ({ .seconds = 0.1, .channels = 2, .peak = 0.99f });
    source.vocalId = "v1";
    const auto clip = renderClip (source, {}, 48000.0);

    EXPECT_TRUE (sameSamples (clip->buffer, source.buffer));
    EXPECT_EQ (clip->vocalId, "v1");
    EXPECT_EQ (clip->sampleRate, 48000.0);
    EXPECT_EQ (clip->settingsHash, RenderSettings {}.hashCode());
}

TEST (RenderClip, TrimsReversesFadesAndSetsTheLevel)
{
    struct Case
    {
        const char* name;
        SourceAudio source;
        RenderSettings settings;
        int length;
        std::vector<std::pair<int, float>> samples;
    };

    // Trimming comes before reversing: the reversed clip starts with sample 999 and ends with
    // sample 100, and -20 dB makes that 0.0999 and 0.01. Of two fades that would overlap, the
    // fade-in keeps its 800 samples and the fade-out gets the 200 left over, so sample 999 is 0.5
    // / 200 = 0.0025.
    const Case cases[] {
        { "trims", line (0, 1), { .trimIn = 0.1, .trimOut = 0.3 }, 600, { { 0, 0.1f }, { 599, 0.699f } } },
        { "trims before reversing",
          line (0, 1),
          { .trimIn = 0.1, .reverse = true, .gainDb = -20 },
          900,
          { { 0, 0.0999f }, { 899, 0.01f } } },
        { "trim beyond the end", line (0, 1), { .trimIn = 1.5 }, 0 },
        { "trims that meet", line (0, 1), { .semitones = 2, .trimIn = 0.6, .trimOut = 0.6 }, 0 },
        { "fades that would overlap",
          line (0.5f, 0.5f),
          { .fadeIn = 0.8, .fadeOut = 0.8 },
          1000,
          { { 0, 0.0f }, { 400, 0.25f }, { 800, 0.5f }, { 999, 0.0025f } } },
        { "ceiling after the gain", line (0.3f, 0), { .gainDb = 12 }, 1000, { { 0, 0.999f }, { 500, 0.4995f } } },
        { "huge trim", line (0, 1), { .trimOut = 1.0e300 }, 0 },
        { "huge fades", line (0.5f, 0.5f), { .fadeIn = 1.0e300, .fadeOut = 1.0e300 }, 1000, { { 500, 0.25f } } },
        { "negative and undefined times",
          line (0.5f, 0.5f),
          { .trimIn = -1.0e300, .trimOut = notANumber, .fadeIn = notANumber, .fadeOut = -5.0 },
          1000,
          { { 0, 0.5f }, { 999, 0.5f } } },
    };

    // In the ceiling case 12 dB would lift the peak of 0.3 to about 1.19. The whole clip is scaled
    // down rather than clipped, so sample 500 stays at half the peak, 0.4995. Times that are
    // negative or not a number count as 0, and huge ones are held to the clip's length.
    for (const auto& edit : cases)
    {
        SCOPED_TRACE (edit.name);
        const auto buffer = render (edit.source, edit.settings);
        ASSERT_EQ (buffer.getNumChannels(), 2);
        ASSERT_EQ (buffer.getNumSamples(), edit.length);

        for (const auto& [index, value] : edit.samples)
            EXPECT_NEAR (buffer.getSample (1, index), value, 1.0e-4f) << "at " << index;
    }
}

TEST (RenderClip, CopesWithSilenceASingleSampleAndAbsurdRates)
{
    EXPECT_LT (levelDb (render (sung ({ .seconds = 0.1, .peak = 0.0f }), { .semitones = 4 })), -150.0);
    // Trimming 0.999 s leaves one sample, which must survive being shifted by two octaves.
    EXPECT_EQ (render (line (0.5f, 0.5f), { .semitones = -24, .trimIn = 0.999 }).getNumSamples(), 1);

    // A sample rate that cannot be used gives a clip without samples, not an exception.
    for (const auto sampleRate : { 0.0, -48000.0, 1.0e12, notANumber })
        EXPECT_EQ (renderClip (line (0, 1), { .semitones = 1 }, sampleRate)->buffer.getNumSamples(), 0);
}

TEST (Stretcher, IsAlignedWithItsInput)
{
    const auto input = sing ({ .seconds = 0.5, .channels = 2 });
    // With both factors at 1.0 the output should be the input again, at the same place. At 220 Hz,
    // a delay of a single sample would already leave a difference only about 31 dB down, so the
    // limit of 60 dB catches it.
    auto difference = Stretcher (2, 48000.0).process (input, 1.0, 1.0);
    ASSERT_EQ (difference.getNumSamples(), input.getNumSamples());

    for (const auto channel : { 0, 1 })
        difference.addFrom (channel, 0, input, channel, 0, input.getNumSamples(), -1.0f);

    EXPECT_LT (levelDb (difference), levelDb (input) - 60.0);
}

TEST (Stretcher, AFailureInsideTheLibraryLeavesOtherStretchersWorking)
{
    const auto input = sing ({ .seconds = 0.2, .sampleRate = 16000.0 });
    // Built before the failing one and used after it, then compared with a stretcher built
    // afterwards: the failure must disturb neither.
    Stretcher bystander (1, 16000.0);

    // Its blocks would not fit into the library's address space.
    EXPECT_THROW (Stretcher (2, 1.0e10), std::exception);

    EXPECT_TRUE (sameSamples (std::move (bystander).process (input, 1.5, 1.0),
                              Stretcher (1, 16000.0).process (input, 1.5, 1.0)));
}

TEST (RenderClip, AStopRequestEndsTheStretchAndTheEffectsWithNothing)
{
    std::stop_source stopping;
    // Requested before any work begins, so the outcome does not depend on timing.
    stopping.request_stop();

    const auto source = sung ({ .seconds = 0.2, .sampleRate = 16000.0, .channels = 2 });
    const auto styled = EffectParams::forProfile (StyleProfile::soul80, 1.0f);

    // The stretcher reports the stop by throwing and the effects by leaving the buffer as it was.
    // renderClip turns both into an empty clip, so its callers have to check the length.
    EXPECT_THROW (Stretcher (2, 16000.0, stopping.get_token()).process (source.buffer, 1.5, 1.0), std::exception);

    auto coloured = source.buffer;
    applyEffects (coloured, source.sampleRate, styled, stopping.get_token());
    EXPECT_TRUE (sameSamples (coloured, source.buffer));

    for (const auto& settings : { RenderSettings { .semitones = 3 }, RenderSettings { .effects = styled } })
        EXPECT_EQ (renderClip (source, settings, source.sampleRate, stopping.get_token())->buffer.getNumSamples(), 0);
}

TEST (RenderSettings, HashIsOfAFixedText)
{
    // The part of the text that stands for the effects. Both settings below leave the effects at
    // their defaults, so it occurs in both.
    const juce::String neutral =
        "0.000|0.000|0.000|0.500|000|0.0|0.0|0.00|0.00|0.00|1500|0.000|0.000|12.0|0.000|0.000|0.000|0.0|0";
    const RenderSettings edited { .cents = -7,
                                  .rate = 2.0,
                                  .trimIn = 0.12344,
                                  .trimOut = 1.0,
                                  .fadeIn = 2.0,
                                  .fadeOut = 3.0,
                                  .reverse = true,
                                  .gainDb = -1.5f };

    // The order, the separators and the number of decimals all belong to the hash, so a change of
    // format changes the hash of unchanged settings. Times keep four decimals: 0.12344 is written
    // as 0.1234, and trims that differ only beyond that share a hash.
    EXPECT_EQ (RenderSettings {}.hashCode(), ("0|0|0.0000|0.0000|0.0000|0.0000|0|0.00|" + neutral).hashCode());
    EXPECT_EQ (edited.hashCode(), ("0|-7|0.1234|1.0000|2.0000|3.0000|1|-1.50|" + neutral + "|formant600").hashCode());
}

TEST (ClipExport, WritesA24BitStereoWavOrSaysThatItCouldNot)
{
    const auto clip = renderClip (sung ({ .seconds = 0.1, .channels = 2 }), {}, 48000.0);
    // Neither folder is made here, so writeWav has to create them.
    const auto file = scratch ("new/folder/clip.wav");
    ASSERT_TRUE (clip->writeWav (file));

    const auto written = SourceAudio::load (file);
    ASSERT_NE (written, nullptr);
    EXPECT_EQ (written->sampleRate, 48000.0);
    ASSERT_EQ (written->buffer.getNumSamples(), 4800);
    // Two channels of 3 bytes make 6 bytes per frame. The header is shorter than 4800 bytes and
    // vanishes in the integer division.
    EXPECT_EQ (file.getSize() / 4800, 2 * 3);

    for (const auto channel : { 0, 1 })
        written->buffer.addFrom (channel, 0, clip->buffer, channel, 0, 4800, -1.0f);

    // A 24-bit step is about -138 dB, so rounding stays below this limit, while 16 bits, with
    // steps near -90 dB, would not.
    EXPECT_LT (levelDb (written->buffer), -130.0);
    // An ordinary file cannot contain another, so this path can never be opened and the failure
    // has to show in the result.
    EXPECT_FALSE (clip->writeWav (file.getChildFile ("below-a-file.wav")));
}
} // namespace tavrel::test
