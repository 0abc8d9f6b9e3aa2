/*
 * Checks that SourceAudio recognises audio by its content and that load turns down damaged,
 * implausible or overlong files; short tests of fileStamp and peaksOf follow. Most inputs are made
 * in memory: a synthetic vowel is encoded, its bytes are patched or halved, and cached() writes
 * them to a file for load to read. That file has one fixed name, so each call to cached() replaces
 * the previous content, and a test has to finish with one input before it writes the next.
 */
#include "audio/render/FileStamp.h"
#include "audio/render/Peaks.h"
#include "audio/render/SourceAudio.h"
#include "platform/Folders.h"
#include "platform/WholeFile.h"
#include "support/Sandbox.h"
#include "support/Sound.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
/** Named as the cache names its files, which says nothing about the format. */
juce::File cached (const juce::MemoryBlock& bytes)
{
    const auto file = scratch ("vocal.audio");
    EXPECT_TRUE (writeWholeFile (file, bytes.getData(), bytes.getSize()));
    return file;
}

/** Each is 0.1 s of silence and then 0.5 s of a 440 Hz sine that peaks at 0.5. */
juce::MemoryBlock mp3 (const char* name)
{
    return readWholeFile (fileAt (TAVREL_FIXTURES).getChildFile (name)).value();
}

juce::MemoryBlock vowelAs (AudioFormat format)
{
    return encode (sing ({ .seconds = 2.0, .sampleRate = 16000.0 }), 16000.0, format);
}

// The offset counts from the first letter of the marker's first occurrence. In a WAV, "fmt " plus
// 10 is the channel count and plus 12 the sample rate. The patch overwrites bytes in place, so the
// size stays the same.
juce::MemoryBlock patched (juce::MemoryBlock bytes, std::string_view marker, size_t offset, std::string_view patch)
{
    const auto position = std::string_view (bytes.begin(), bytes.getSize()).find (marker);
    EXPECT_NE (position, std::string_view::npos);
    bytes.copyFrom (patch.data(), static_cast<int> (position + offset), patch.size());
    return bytes;
}

// The header survives and still announces the full length, which is how the loss can be noticed.
juce::MemoryBlock firstHalfOf (const juce::MemoryBlock& bytes)
{
    return { bytes.getData(), bytes.getSize() / 2 };
}

// The fixed seed gives the same bytes in every run.
juce::MemoryBlock randomBytes (size_t size)
{
    juce::MemoryBlock bytes (size);
    juce::Random (7).fillBitsRandomly (bytes.getData(), size);
    return bytes;
}

// Takes actual by value because the subtraction overwrites it. The loop follows the channels and
// length of actual, so expected may have more of them but not fewer: a stereo result can be held
// against a three-channel original.
double errorDb (juce::AudioBuffer<float> actual, const juce::AudioBuffer<float>& expected)
{
    for (int channel = 0; channel < actual.getNumChannels(); ++channel)
        actual.addFrom (channel, 0, expected, channel, 0, actual.getNumSamples(), -1.0f);

    return levelDb (actual) - levelDb (expected);
}
} // namespace

TEST (SourceAudio, DecodesEveryFormatByItsContentAndKeepsTwoChannels)
{
    using enum AudioFormat;

    for (const auto format : { wav, floatWav, aiff, flac, ogg })
        for (const auto channels : { 1, 2, 3 })
        {
            SCOPED_TRACE (testing::Message() << "format " << static_cast<int> (format) << ", channels " << channels);
            const auto vowel = sing ({ .seconds = 0.25, .sampleRate = 32000.0, .channels = channels });
            const auto file = cached (encode (vowel, 32000.0, format));

            const auto source = SourceAudio::load (file, "v1");
            ASSERT_NE (source, nullptr);
            EXPECT_EQ (source->vocalId, "v1");
            EXPECT_EQ (source->sampleRate, 32000.0);
            // Of three channels the first two are kept, and 0.25 s at 32000 Hz make 8000 samples.
            ASSERT_EQ (source->buffer.getNumChannels(), std::min (channels, 2));
            ASSERT_EQ (source->buffer.getNumSamples(), 8000);
            // Ogg is lossy, so it gets a much wider margin than the other formats.
            EXPECT_LT (errorDb (source->buffer, vowel), format == ogg ? -20.0 : -70.0);
            EXPECT_EQ (SourceAudio::probe (file).value().getSeconds(), 0.25);
        }
}

TEST (SourceAudio, DecodesMp3sToTheirTrueLength)
{
    // The sound lasts 0.6 s, which makes 44100 * 0.6 = 26460 and 22050 * 0.6 = 13230 samples. The
    // bare file counts 26 * 1152 = 29952 instead of 28800, and its sound begins 1105 samples late.
    struct Case
    {
        const char* name;
        double sampleRate;
        int channels;
        int length;
        int delay;
    };

    // Without the encoder's note of its delay and padding, all 26 frames count.
    for (const auto& mp3Case :
         { Case { "constant-tagged.mp3", 44100.0, 2, 26460, 0 }, Case { "variable-mpeg2.mp3", 22050.0, 1, 13230, 0 },
           Case { "variable-bare.mp3", 48000.0, 1, 26 * 1152, 1105 } })
    {
        SCOPED_TRACE (mp3Case.name);
        const auto file = cached (mp3 (mp3Case.name));
        const auto source = SourceAudio::load (file);

        ASSERT_NE (source, nullptr);
        EXPECT_EQ (source->sampleRate, mp3Case.sampleRate);
        EXPECT_EQ (source->buffer.getNumChannels(), mp3Case.channels);
        ASSERT_EQ (source->buffer.getNumSamples(), mp3Case.length);
        EXPECT_EQ (SourceAudio::probe (file).value().lengthInSamples, mp3Case.length);

        // The tone starts at phase zero, so the comparison checks the position too. At 22050 Hz a
        // shift by one sample is 0.125 radians of 440 Hz, an error of about -18 dB, which already
        // fails.
        juce::AudioBuffer<float> tone (1, juce::roundToInt (0.5 * mp3Case.sampleRate));

        for (int i = 0; i < tone.getNumSamples(); ++i)
            tone.setSample (0, i,
                            0.5f
                                * static_cast<float> (
                                    std::sin (juce::MathConstants<double>::twoPi * 440.0 * i / mp3Case.sampleRate)));

        auto heard =
            excerpt (source->buffer, mp3Case.delay + juce::roundToInt (0.1 * mp3Case.sampleRate), tone.getNumSamples());
        // Drops the second channel of a stereo file, for which the mono tone has no counterpart.
        heard.setSize (1, heard.getNumSamples(), true);
        EXPECT_LT (errorDb (heard, tone), -20.0);
    }
}

TEST (SourceAudio, IgnoresWhatSurroundsAnMp3sFrames)
{
    const auto plain = mp3 ("variable-bare.mp3");
    const auto expected = SourceAudio::load (cached (plain));
    ASSERT_NE (expected, nullptr);

    // A tag of 16384 bytes, whose picture happens to look like other frames.
    auto picture = mp3 ("variable-mpeg2.mp3");
    picture.setSize (16384, true);

    // The length is passed because the header contains zero bytes. Its last four bytes carry seven
    // bits of the tag's size each, so the 1 in the second of them means 1 << 14 = 16384. That has
    // to equal the size of picture, or the tag would end in the wrong place.
    juce::MemoryBlock wrapped ("ID3\3\0\0\0\1\0\0", 10);

    for (const auto& part : { picture, randomBytes (1000), plain, randomBytes (50000) })
        wrapped.append (part.getData(), part.getSize());

    const auto source = SourceAudio::load (cached (wrapped));
    ASSERT_NE (source, nullptr);
    EXPECT_TRUE (sameSamples (source->buffer, expected->buffer));
}

TEST (SourceAudio, RefusesWhatIsNotWholeAndPlausibleAudio)
{
    using namespace std::string_view_literals;
    using enum AudioFormat;

    // The patched cases start as valid files whose headers are then made to claim absurd values.
    // The sv on the 1 Hz patch is needed: without it the string would end at its first zero byte,
    // and writing that single byte would turn 16000 (0x3E80) into 15873 (0x3E01), a plausible
    // rate.
    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "no bytes", {} },
        { "random bytes", randomBytes (1'000'000) },
        { "no samples", encode (sing ({ .seconds = 0.0 }), 48000.0) },
        { "WAV of 4 GB", patched (vowelAs (wav), "data", 4, "\xf0\xff\xff\xff") },
        { "WAV at 2 GHz", patched (vowelAs (wav), "fmt ", 12, "\xff\xff\xff\x7f") },
        { "WAV at 1 Hz", patched (vowelAs (wav), "fmt ", 12, "\1\0\0\0"sv) },
        { "WAV of 30000 channels", patched (vowelAs (wav), "fmt ", 10, "\x30\x75") },
        { "WAV of 2 billion cues", patched (vowelAs (wav), "JUNK", 0, "cue \xf0\xff\xff\xff\xff\xff\xff\x7f") },
        { "AIFF of 2 billion samples",
          patched (patched (vowelAs (aiff), "COMM", 10, "\x7f\xff\xff\xff"), "SSND", 4, "\xf0\xff\xff\xff") },
        { "FLAC of 4 billion samples", patched (vowelAs (flac), "fLaC", 22, "\xff\xff\xff\xff") },
        { "half a WAV", firstHalfOf (vowelAs (wav)) },
        { "half an AIFF", firstHalfOf (vowelAs (aiff)) },
        { "half a FLAC", firstHalfOf (vowelAs (flac)) },
    };

    for (const auto& [name, bytes] : cases)
        EXPECT_EQ (SourceAudio::load (cached (bytes)), nullptr) << name;

    // Besides random content these are a missing file, a directory and an empty path, and probe
    // has to come back empty for them as well.
    for (const auto& file :
         { cached (randomBytes (100'000)), scratch ("missing.wav"), scratch ("x").getParentDirectory(), juce::File() })
    {
        EXPECT_EQ (SourceAudio::load (file), nullptr);
        EXPECT_FALSE (SourceAudio::probe (file).has_value());
    }
}

TEST (SourceAudio, ProbeDescribesAFileThatIsTooLongToLoad)
{
    // This is 600 * 8000 = 4,800,000 samples, but silence makes a small FLAC file.
    juce::AudioBuffer<float> tenMinutes (1, 600 * 8000);
    tenMinutes.clear();
    const auto file = cached (encode (tenMinutes, 8000.0, AudioFormat::flac));

    EXPECT_EQ (SourceAudio::probe (file).value().getSeconds(), 600.0);
    EXPECT_EQ (SourceAudio::load (file), nullptr);
}

TEST (SourceAudio, SilencesDamagedSamplesAndKeepsTheRest)
{
    using Limits = std::numeric_limits<float>;
    // 1.0e30 is finite and yet silenced, while -1.5 is kept although it lies beyond full scale, so
    // samples are not clipped to 1. An integer format could not carry such values to the decoder.
    const float samples[] { 0.25f, Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 1.0e30f, -1.5f };

    juce::AudioBuffer<float> buffer (2, 6);
    buffer.copyFrom (0, 0, samples, 6);
    buffer.copyFrom (1, 0, samples, 6);

    const auto source = SourceAudio::load (cached (encode (buffer, 48000.0, AudioFormat::floatWav)));
    ASSERT_NE (source, nullptr);

    for (const auto channel : { 0, 1 })
    {
        const auto* decoded = source->buffer.getReadPointer (channel);
        EXPECT_THAT (std::vector (decoded, decoded + 6), testing::ElementsAre (0.25f, 0.0f, 0.0f, 0.0f, 0.0f, -1.5f));
    }
}

TEST (FileStamp, IsTheWriteTimeAndSize)
{
    const auto file = scratch ("stamped");
    // A file that does not exist gives zero for both parts.
    EXPECT_EQ (fileStamp (file), "0:0");

    ASSERT_TRUE (writeWholeFile (file, "12345"));
    ASSERT_TRUE (file.setLastModificationTime (juce::Time (1'700'000'000'000)));
    EXPECT_EQ (fileStamp (file), "1700000000000:5");
}

TEST (Peaks, OutlineTheFirstChannelRelativeToItsLargest)
{
    juce::AudioBuffer<float> buffer (2, 100);
    buffer.clear();

    // An empty buffer and a silent one both give 200 zeros, although there is no largest value to
    // divide by.
    std::vector<float> expected (200, 0.0f);
    EXPECT_EQ (peaksOf ({}), expected);
    EXPECT_EQ (peaksOf (buffer), expected);

    buffer.setSample (0, 0, 0.1f);
    buffer.setSample (0, 99, -0.3f);
    buffer.setSample (1, 50, 0.9f);
    // There are 200 points for 100 samples, so sample 0 lands on point 1 and sample 99 on point
    // 199. The largest magnitude in channel 0 is 0.3, so 0.1 / 0.3 becomes 0.333, rounded to three
    // decimals, and -0.3 becomes 1. The 0.9 in channel 1 does not affect the scale.
    expected[1] = 0.333f;
    expected[199] = 1.0f;
    EXPECT_EQ (peaksOf (buffer), expected);
}
} // namespace tavrel::test
