/*
 * Checks the sung catalogue both as written notes and as sound. One test reads the score of each
 * phrase; the other builds a single vocal, decodes its two audio files and measures their length,
 * pitch and peaks against the melody text. The pitch is found from the samples alone, so a mistake
 * in the synthesis can't hide behind the score.
 */
#include "standin/songs/Score.h"
#include "standin/songs/SungCatalogue.h"

#include <gmock/gmock.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <set>

namespace tavrel::test
{
namespace
{
using namespace standin;

// Gives an empty buffer if the bytes can't be read or are in another format, which then fails the
// caller's check of the length. The stream does not copy the bytes, so they must outlive the
// reader, which ends with this call.
juce::AudioBuffer<float> decode (const std::string& bytes, const juce::String& expectedFormat)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (
        formats.createReaderFor (std::make_unique<juce::MemoryInputStream> (bytes.data(), bytes.size(), false)));

    if (reader == nullptr || reader->getFormatName() != expectedFormat)
        return {};

    juce::AudioBuffer<float> audio (1, (int) reader->lengthInSamples);
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, false);
    return audio;
}

/** The MIDI note, within half an octave of the guess, at whose period a tenth of a second best repeats. */
double noteAt (const float* samples, int guess)
{
    const auto periodOf = [] (double note) { return 44100.0 / 440.0 * std::exp2 ((69.0 - note) / 12.0); };
    auto best = 0.0, bestLag = 0.0;

    // For a guess of 57, or 220 Hz, the lags run from 141 to 283 samples around a period of about
    // 200. The caller must have 4410 samples plus the longest lag after the pointer.
    for (auto lag = (int) periodOf (guess + 6); lag < periodOf (guess - 6); ++lag)
    {
        if (const auto likeness = std::inner_product (samples, samples + 4410, samples + lag, 0.0); likeness > best)
        {
            best = likeness;
            bestLag = lag;
        }
    }

    // In silence no lag beats zero, so the result is infinite and matches no expected note.
    return 69.0 + 12.0 * std::log2 (44100.0 / bestLag / 440.0);
}

TEST (SungPhrases, CoverEveryKeyAndComeHomeToTheKeyNote)
{
    std::set<std::pair<int, bool>> keys;

    for (const auto& phrase : phrases())
    {
        SCOPED_TRACE (phrase.name);
        const Score score (phrase.melody, phrase.bpm);
        // The key note is reduced to one octave, so twelve notes in major and minor make the 24
        // keys expected below.
        keys.emplace (phrase.keyNote % 12, phrase.is (Phrase::minor));

        EXPECT_THAT (score.seconds, testing::AllOf (testing::Ge (3.0), testing::Le (8.0)));
        // A remainder of 0 accepts the key note in any octave.
        EXPECT_EQ (semitonesAboveKeyNote (score.notes.back().degree, phrase.is (Phrase::minor)) % 12, 0);
    }

    EXPECT_EQ (keys.size(), 24u);
}

TEST (SungPhrases, BothFilesHoldTheMelodyThatTheEntryDescribes)
{
    // At 120 beats a minute each entry lasts half a second, so the sung notes start at 0, 0.5 and
    // 1.5 seconds. Degree 1 is the key note 57, which puts degree 0 at 55, degree 3 at 60 and
    // degree 8 at 69. The pitch is measured 0.15 seconds into each.
    const auto vocal = sungVocal ({ "Test", 57, Phrase::minor, 120, 0, "0:hah:1 3:oo:1 0:rest:1 8:yeh:1" });
    const auto full = decode (vocal.full(), "WAV file");

    for (const auto& audio : { full, decode (vocal.preview(), "Ogg-Vorbis file") })
    {
        ASSERT_NEAR (audio.getNumSamples(), vocal.duration * 44100.0, 1.0);

        for (const auto& [seconds, note] : { std::pair { 0.15, 55 }, { 0.65, 60 }, { 1.65, 69 } })
            EXPECT_NEAR (noteAt (audio.getReadPointer (0, (int) (seconds * 44100.0)), note), note, 0.25);
    }

    ASSERT_EQ (vocal.peaks.size(), 200u);
    // Two seconds make 88200 samples, so each of the 200 peaks covers 441 of them, or 10 ms.
    for (int slice = 0; slice < 200; ++slice)
        EXPECT_NEAR (vocal.peaks[(std::size_t) slice], full.getMagnitude (slice * 441, 441), 1e-4);

    // Slice 125 begins at 1.25 seconds, in the middle of the rest that lasts from 1.0 to 1.5.
    EXPECT_EQ (vocal.peaks[125], 0.0f) << "the rest";
}
} // namespace
} // namespace tavrel::test
