/*
 * Damages short audio files and takes each through decoding, rendering and playing. A damaged file
 * may be refused, but one that loads must have a sensible shape and finite samples, as must the
 * sound made from it. One engine serves the whole run, and the largest allocation is checked at
 * the end.
 */
#include "audio/EngineFixture.h"
#include "audio/render/RenderClip.h"
#include "audio/render/SourceAudio.h"
#include "faults/Allocations.h"
#include "faults/Mutator.h"
#include "faults/Rounds.h"
#include "platform/Folders.h"
#include "platform/WholeFile.h"
#include "support/Sandbox.h"
#include "support/Sound.h"

namespace tavrel::test
{
namespace
{
constexpr double sampleRate = 22050.0;

// Five formats in mono and stereo and three MP3 fixtures make 13 files. As 13 is odd, the test's
// choice by round number pairs each file with both even and odd rounds.
std::vector<juce::MemoryBlock> samples()
{
    using enum AudioFormat;
    const auto mono = sing ({ .seconds = 0.3, .sampleRate = sampleRate });
    const auto stereo = sing ({ .seconds = 0.3, .sampleRate = sampleRate, .channels = 2 });
    std::vector<juce::MemoryBlock> all;

    for (const auto format : { wav, floatWav, aiff, flac, ogg })
        for (const auto* vowel : { &mono, &stereo })
            all.push_back (encode (*vowel, sampleRate, format));

    for (const auto* name : { "constant-tagged.mp3", "variable-bare.mp3", "variable-mpeg2.mp3" })
        all.push_back (readWholeFile (fileAt (TAVREL_FIXTURES).getChildFile (name)).value());

    return all;
}

/** Ogg pages carry checksums, without which the decoder never sees damage beyond the first byte. */
void fixOggChecksums (juce::MemoryBlock& bytes)
{
    static const auto table = []
    {
        std::array<juce::uint32, 256> entries {};

        for (juce::uint32 index = 0; index < 256; ++index)
        {
            // Puts the byte at the top and divides it out bit by bit. Index 1 becomes 0x80000000
            // after seven shifts, and the eighth drops that bit and leaves 0x04c11db7.
            auto value = index << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) != 0 ? (value << 1) ^ 0x04c11db7u : value << 1;
            entries[index] = value;
        }

        return entries;
    }();

    auto* data = static_cast<juce::uint8*> (bytes.getData());
    const auto size = bytes.getSize();

    // Data of another format fails the first comparison and stays as it is. In an Ogg file, the
    // walk ends at the first page whose marker is damaged.
    for (size_t page = 0; page + 27 <= size && std::memcmp (data + page, "OggS", 4) == 0;)
    {
        // Byte 26 counts the segments, and one length byte for each follows the header. Two
        // segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes.
        const size_t numSegments = data[page + 26];
        auto length = 27 + numSegments;

        for (size_t segment = 0; segment < numSegments && page + 27 + segment < size; ++segment)
            length += data[page + 27 + segment];

        // A damaged length may reach past the end, and such a page is left with its old checksum.
        if (page + length > size)
            return;

        // The checksum covers its own field as zeros, so the field is cleared before the sum.
        std::fill_n (data + page + 22, 4, juce::uint8 { 0 });
        juce::uint32 crc = 0;

        for (size_t i = 0; i < length; ++i)
            crc = (crc << 8) ^ table[((crc >> 24) ^ data[page + i]) & 0xff];

        // Stored with the lowest byte first.
        for (int i = 0; i < 4; ++i)
            data[page + 22 + static_cast<size_t> (i)] = static_cast<juce::uint8> (crc >> (8 * i));

        page += length;
    }
}

testing::AssertionResult isPlausible (const SourceAudio& source)
{
    const auto channels = source.buffer.getNumChannels();

    if (channels < 1 || channels > 2 || source.buffer.getNumSamples() < 1)
        return testing::AssertionFailure() << channels << " channels of " << source.buffer.getNumSamples();

    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (! (source.sampleRate >= 1000.0 && source.sampleRate <= 768000.0))
        return testing::AssertionFailure() << "a rate of " << source.sampleRate;

    return testing::AssertionResult (allFinite (source.buffer)) << "samples that are not finite";
}
} // namespace

TEST (MutatedAudioFiles, DecodeToFiniteSamplesOrNotAtAllAndRenderAndPlayFinitely)
{
    const auto originals = samples();
    const auto file = scratch ("vocal.audio");
    EngineRig rig;
    rig.engine.prepare (sampleRate);

    Mutator mutate (4);
    const LargestAllocation allocation;
    auto numDecoded = 0;

    for (int round = 0; round < rounds (3000); ++round)
    {
        const auto& original = originals[static_cast<size_t> (round) % originals.size()];
        auto bytes = mutate.bytes (original);

        // Only half of the rounds get valid checksums, so that damage reaches the Ogg decoder
        // itself as well as its page check.
        if (round % 2 == 0)
            fixOggChecksums (bytes);

        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));

        // Its answer does not matter here; it just has to cope with the same damage.
        std::ignore = SourceAudio::probe (file);
        const auto source = SourceAudio::load (file, "damaged");

        if (source == nullptr)
            continue;

        ++numDecoded;
        ASSERT_TRUE (isPlausible (*source)) << "round " << round;

        if (round % 4 != 0)
            continue;

        // Shifts run from -12 to 12. Rounds that get here are multiples of 4, whose remainders by
        // 5 still take each value from 0 to 4.
        RenderSettings settings { .semitones = mutate.random.nextInt (25) - 12, .reverse = mutate.random.nextBool() };
        settings.effects = EffectParams::forProfile (static_cast<StyleProfile> (round % 5), mutate.random.nextFloat());
        auto clip = renderClip (*source, settings, sampleRate);
        ASSERT_TRUE (allFinite (clip->buffer)) << "round " << round;

        // The clip carries the same number that is posted to the engine before the clip is pushed.
        clip->generation = round;
        rig.engine.post (newGeneration (round));
        rig.engine.pushClip (std::move (clip), 0);
        ASSERT_TRUE (allFinite (rig.play (2048, { noteOn (0, 60), noteOff (1500, 60) }))) << "round " << round;
        rig.engine.freeRetired();
    }

    // The damage is often one that a decoder gets past.
    EXPECT_GT (numDecoded, rounds (3000) / 4);
    EXPECT_LE (allocation.bytes(), mostBytesForOneInput);
}
} // namespace tavrel::test
