/*
 * Records phrases as audio and describes them as Vocals. record sings a solo phrase once in mono,
 * or a group phrase as three parts spread over two channels, then sets the peak. sungVocal keeps
 * that audio in memory, and its file sources encode it on each call. sungCatalogue runs one task
 * per phrase and collects the results in table order.
 */
#include "standin/songs/SungCatalogue.h"

#include "standin/AudioFiles.h"
#include "standin/songs/Singer.h"

#include <future>

namespace tavrel::standin
{
namespace
{
constexpr float peakLevel = 0.6f;

/** The melody first; each further part sings the next chord tone down. */
struct GroupPart
{
    float left, right;
    double lag;
};

constexpr GroupPart groupParts[] { { 1.0f, 1.0f, 0.0 }, { 0.8f, 0.35f, 0.014 }, { 0.35f, 0.8f, 0.024 } };

juce::AudioBuffer<float> record (const Phrase& phrase)
{
    const Score melody (phrase.melody, phrase.bpm);
    const auto isGroup = phrase.is (Phrase::group);

    juce::AudioBuffer<float> audio (isGroup ? 2 : 1, (int) (melody.seconds * singingRate));
    audio.clear();

    auto score = melody;
    // Taken from the name, so a phrase sounds the same on each run but changes if renamed. Each
    // part adds 7919 before singing, which gives the voices different vibrato.
    auto seed = juce::String (phrase.name).hashCode() & 0xffff;

    for (const auto& part : std::span (groupParts).first (isGroup ? std::size (groupParts) : 1))
    {
        const auto samples = sing (score, { phrase.keyNote, phrase.is (Phrase::minor), seed += 7919, part.lag });

        // sing trims to the same length as audio, so this reads no further than samples goes.
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            audio.addFrom (channel, 0, samples.data(), audio.getNumSamples(), channel == 0 ? part.left : part.right);

        // score moves down one part at a time while melody keeps the chord: an 8 becomes 5, then
        // 3.
        for (std::size_t i = 0; i < score.notes.size(); ++i)
            score.notes[i].degree = chordToneBelow (score.notes[i].degree, melody.notes[i].degree);
    }

    // One gain for both channels keeps the balance between them.
    audio.applyGain (peakLevel / audio.getMagnitude (0, audio.getNumSamples()));
    return audio;
}
} // namespace

Vocal sungVocal (const Phrase& phrase)
{
    // Both file sources share this buffer, which lives until the last copy of either is gone. It
    // is const, so they can read it from several threads at once.
    const auto audio = std::make_shared<const juce::AudioBuffer<float>> (record (phrase));

    return { .id = juce::String (phrase.name).toLowerCase(),
             .name = phrase.name,
             .key = Key { phrase.keyNote % 12, phrase.is (Phrase::minor) },
             .bpm = phrase.bpm,
             .isLoop = phrase.is (Phrase::loop),
             .isGroup = phrase.is (Phrase::group),
             .duration = audio->getNumSamples() / singingRate,
             .hookStart = phrase.hookBeat > 0.0 ? std::optional (phrase.hookBeat * 60.0 / phrase.bpm) : std::nullopt,
             .updatedAt = phrasesUpdatedAt,
             .peaks = measurePeaks (*audio),
             .preview = [audio] { return encodeOgg (*audio, singingRate); },
             .full = [audio] { return encodeWav (*audio, singingRate); } };
}

std::vector<Vocal> sungCatalogue()
{
    std::vector<std::future<Vocal>> takes;
    for (const auto& phrase : phrases())
        takes.push_back (std::async (std::launch::async, sungVocal, phrase));

    std::vector<Vocal> vocals;
    for (auto& take : takes)
    {
        // get waits for the tasks in the order they were started, so numbers follow the table
        // whichever finishes first. An exception from a task is thrown again here.
        vocals.push_back (take.get());
        vocals.back().catalogNumber = (int) vocals.size();
    }

    return vocals;
}
} // namespace tavrel::standin
