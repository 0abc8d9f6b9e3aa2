/*
 * Renders a fixed set of synthetic vowels with renderClip and compares a 64-bit hash of each
 * output with a stored figure. The sources come from sung() and withGaps(), are rendered at 48000
 * Hz and go through fingerprintOf. As the hash covers raw bytes there is no tolerance: a
 * deliberate change of the sound needs new figures, which a failing comparison prints.
 */
#include "audio/effects/StyleProfile.h"
#include "audio/render/RenderClip.h"
#include "support/Sound.h"

#include <gmock/gmock.h>

#include <span>

namespace tavrel::test
{
namespace
{
constexpr double rate = 48000.0;

/** Every bit of every sample, and the shape: a change of one rounding anywhere in the render changes it. */
std::string fingerprintOf (const juce::AudioBuffer<float>& buffer)
{
    constexpr juce::uint64 offsetBasis = 0xcbf29ce484222325;
    constexpr juce::uint64 prime = 0x100000001b3;
    auto hash = offsetBasis;

    // This is 64-bit FNV-1a: xor in a byte, then multiply. The product is meant to wrap, which
    // unsigned arithmetic defines.
    const auto add = [&] (const void* data, size_t size)
    {
        for (const auto byte : std::span (static_cast<const juce::uint8*> (data), size))
            hash = (hash ^ byte) * prime;
    };

    // Hashing the shape first keeps apart buffers with equal bytes but different layouts, such as
    // one channel of 200 zeros and two channels of 100.
    const int shape[] { buffer.getNumChannels(), buffer.getNumSamples() };
    add (shape, sizeof (shape));

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        add (buffer.getReadPointer (channel), sizeof (float) * static_cast<size_t> (buffer.getNumSamples()));

    // The padding restores leading zeros that the hex conversion drops. Without it a figure such
    // as 028c1a10f48228d8 would come out with 15 digits and not match.
    return juce::String::toHexString (static_cast<juce::int64> (hash)).paddedLeft ('0', 16).toStdString();
}

SourceAudio sung (const Vowel& vowel)
{
    return { sing (vowel), vowel.sampleRate };
}

/** Sung, silent, sung again and silent to the end: filters and the stretcher ring out into exact zeros. */
SourceAudio withGaps (int channels)
{
    const auto part = sing ({ .seconds = 0.3, .sampleRate = rate, .channels = channels });
    const auto partLength = part.getNumSamples();
    const auto gapLength = juce::roundToInt (0.4 * rate);

    // A part has 14400 samples and a gap 19200, so the second part starts at 33600 and the whole
    // is 67200 long.
    SourceAudio source { juce::AudioBuffer<float> (channels, 2 * (partLength + gapLength)), rate };
    // AudioBuffer does not clear its memory when it is created, so without this the gaps could
    // hold leftover values and the hash would vary.
    source.buffer.clear();

    for (int channel = 0; channel < channels; ++channel)
        for (const auto start : { 0, partLength + gapLength })
            source.buffer.copyFrom (channel, start, part, channel, 0, partLength);

    return source;
}

RenderSettings styled (StyleProfile profile, int semitones)
{
    return { .semitones = semitones, .effects = EffectParams::forProfile (profile, 1.0f) };
}
} // namespace

// The figures hold glibc's roundings of the sines, tangents and exponentials that the effects use.
TEST (RenderFingerprint, EveryKindOfRenderGivesTheSameSamplesAsBefore)
{
    using enum StyleProfile;

    struct Case
    {
        const char* name;
        SourceAudio source;
        RenderSettings settings;
        const char* fingerprint;
    };

    const auto stereo = sung ({ .seconds = 0.5, .sampleRate = rate, .channels = 2 });
    const auto mono = sung ({ .seconds = 0.5, .sampleRate = rate });

    const Case cases[] {
        { "stereo up a fifth", stereo, { .semitones = 7 }, "028c1a10f48228d8" },
        { "mono an octave down, less 30 cents", mono, { .semitones = -12, .cents = -30 }, "57c83ffd7afb5940" },
        { "resampled and slower",
          sung ({ .seconds = 0.5, .sampleRate = 44100.0 }),
          { .semitones = 2, .rate = 1.5 },
          "9728f61345e18e03" },
        { "trimmed, reversed, faded and louder",
          stereo,
          { .semitones = -3,
            .trimIn = 0.05,
            .trimOut = 0.1,
            .fadeIn = 0.05,
            .fadeOut = 0.1,
            .reverse = true,
            .gainDb = 6.0f },
          "9e0f1cefd1f586f5" },
        { "70s soul", stereo, styled (soul70, 3), "64dc7d89ad8979ad" },
        { "80s soul", stereo, styled (soul80, -4), "7d6a3b47b5ea14d6" },
        { "gospel", stereo, styled (gospel, 5), "e94b8613980384cf" },
        { "lo-fi", mono, styled (lofi, -7), "d1b94e8c46a6df50" },
        { "prog", stereo, styled (prog, 1), "a84e98c85a3cdbbc" },
        { "gaps, mono, shifted", withGaps (1), { .semitones = -5 }, "e1d1a7346daa4d68" },
        { "gaps, stereo, shifted and slower", withGaps (2), { .semitones = 4, .rate = 1.25 }, "61295e28881b2ec9" },
        { "gaps, styled and unshifted", withGaps (2), styled (lofi, 0), "50fb3308d3886714" },
        { "gaps, styled and shifted", withGaps (2), styled (soul80, 9), "f5f0c5c8483191fd" },
    };

    // EXPECT_EQ lets the loop go on after a mismatch, so one run names every render that has
    // changed.
    for (const auto& render : cases)
        EXPECT_EQ (fingerprintOf (renderClip (render.source, render.settings, rate)->buffer), render.fingerprint)
            << render.name;
}
} // namespace tavrel::test
