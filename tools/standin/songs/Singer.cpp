/*
 * Synthesises a singing voice from a Score. perform first turns the notes into one Frame per 64
 * samples, holding pitch, mouth shape and wanted loudness. sing then drives a GlottalPulse and
 * noise through two VocalTract filters, reshaped at each frame, and setLevel brings each signal to
 * the loudness its frames ask for before the two are added. Rests are made by those levels, as the
 * sources themselves run on. The random draws follow from the seed, so their number and order are
 * part of the sound.
 */
#include "standin/songs/Singer.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace tavrel::standin
{
namespace
{
constexpr double twoPi = juce::MathConstants<double>::twoPi;
constexpr std::size_t frameLength = 64;
constexpr double frameSeconds = frameLength / singingRate;

/** What the voice is doing during one frame. */
struct Frame
{
    double hertz;
    Sound sound;
};

// Moves value a fixed share of the way to target, so it never overshoots. The time only holds with
// one call per frame: for 0.016 s the share is about 0.083.
void approach (double& value, double target, double seconds)
{
    value += (target - value) * frameSeconds / (seconds + frameSeconds);
}

// An S-curve from 0 to 1, level at both ends and beyond them. from must be below to.
double ramp (double value, double from, double to)
{
    const auto x = std::clamp ((value - from) / (to - from), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

/** Turns notes into movement: scoops, glides, a vibrato that blooms on held notes, and breaths between lines. */
std::vector<Frame> perform (const Score& score, const Singer& singer)
{
    constexpr double consonantSeconds = 0.07, scoopSemitones = 0.7, vibratoSemitones = 0.3;

    juce::Random random (singer.seed);
    const auto vibratoHertz = 5.0 + 0.8 * random.nextDouble();
    const auto driftPhase = twoPi * random.nextDouble();

    const auto& notes = score.notes;
    const auto joined = [&] (std::size_t first)
    { return first + 1 < notes.size() && notes[first + 1].start <= notes[first].end; };

    std::vector<Frame> frames;
    std::size_t index = 0;
    // Starting from the first vowel avoids a sweep up from zero. The score must hold at least one
    // sung note.
    auto sound = notes.front().vowel;
    auto aim = 0.0, pitch = 0.0, vibrato = 0.0, jitter = 0.0, lineStart = 0.0;

    for (auto clock = 0.0; clock < score.seconds; clock += frameSeconds)
    {
        const auto time = clock - singer.lag;
        while (index + 1 < notes.size() && time >= notes[index + 1].start)
            ++index;

        const auto& note = notes[index];
        const auto age = time - note.start;
        const auto target = singer.keyNote + semitonesAboveKeyNote (note.degree, singer.minor);

        // A line begins at the first note and after each rest. Pitch restarts below the target
        // there, while joined notes glide on from where it was.
        if (age < frameSeconds && (index == 0 || ! joined (index - 1)))
        {
            aim = pitch = target - scoopSemitones;
            lineStart = note.start;
        }

        // Two smoothings in a row let a glide start as gently as it ends.
        approach (aim, target, 0.016);
        approach (pitch, aim, 0.016);
        // Vibrato waits until a note is 0.2 s old, and what the previous note had dies away
        // instead of breaking off.
        approach (vibrato, ramp (age, 0.2, 0.7), 0.05);
        approach (jitter, random.nextDouble() - 0.5, 0.02);

        const auto& shape = note.consonant && age < consonantSeconds ? *note.consonant : note.vowel;
        const auto swell = 0.7 + 0.3 * std::sin (0.5 * twoPi * std::clamp (age / (note.end - note.start), 0.0, 1.0));
        // An octave above the key note asks for 2^0.6, about 1.5 times the level.
        const auto effort = std::exp2 ((pitch - singer.keyNote) / 20.0);
        approach (sound.voicing, shape.voicing * swell * effort, 0.018);
        approach (sound.breath, shape.breath, 0.018);

        for (std::size_t i = 0; i < sound.formants.size(); ++i)
            approach (sound.formants[i], shape.formants[i], 0.03);

        const auto wave = vibrato * std::sin (twoPi * vibratoHertz * time + 0.6 * std::sin (2.3 * time + driftPhase));
        const auto drift = 0.04 * std::sin (3.1 * time + driftPhase) + 0.6 * jitter;
        // The release runs on clock, not on the lagged time, so a late part still reaches silence
        // 10 ms before the written end and isn't cut off by the final trim. Notes must last longer
        // than those 10 ms.
        const auto release =
            joined (index) ? 1.0 : ramp (note.end - clock, 0.01, std::min (0.3, note.end - note.start));
        const auto presence = ramp (time - lineStart, 0.0, 0.05) * release;

        // The frame holds a copy, so fading it leaves the smoothed sound untouched for the next
        // frame.
        Frame frame { 440.0 * std::exp2 ((pitch + vibratoSemitones * wave + drift - 69.0) / 12.0), sound };
        frame.sound.voicing *= presence * (1.0 + 0.06 * wave);
        // The square root lets breath outlast the voice: at a presence of 0.25, half of it is
        // left.
        frame.sound.breath *= std::sqrt (presence);
        frames.push_back (frame);
    }

    return frames;
}

/** One period of the glottal flow's derivative, with no harmonic that would alias at the highest pitch. */
class GlottalPulse
{
public:
    explicit GlottalPulse (double highestHertz)
    {
        // With a highest pitch of 440 Hz the sum stops at harmonic 36, at 15840 Hz.
        for (int harmonic = 1; harmonic * highestHertz < 16000.0; ++harmonic)
        {
            // A strong first harmonic is what sets a soft voice apart from a pressed one.
            const auto strength = (harmonic == 1 ? 1.5 : 1.0) * std::pow (harmonic, -1.1);

            for (std::size_t i = 0; i < table.size(); ++i)
                table[i] += strength * std::sin (twoPi * harmonic * (double) i / size);
        }
    }

    // phase must be at least 0 and below 1. The table's extra last entry closes the period, so
    // index + 1 stays inside it.
    double at (double phase) const
    {
        const auto position = phase * size;
        const auto index = (std::size_t) position;
        return table[index] + (table[index + 1] - table[index]) * (position - (double) index);
    }

private:
    static constexpr std::size_t size = 1024;
    std::array<double, size + 1> table {};
};

class Resonator
{
public:
    // Sets a two-pole filter: a radius below 1 keeps it stable, and a gives it unit gain at 0 Hz.
    // The past outputs are kept, so the sound carries on through a retuning.
    void tune (double hertz, double bandwidth)
    {
        const auto radius = std::exp (-0.5 * twoPi * bandwidth / singingRate);
        b = 2.0 * radius * std::cos (twoPi * hertz / singingRate);
        c = -radius * radius;
        a = 1.0 - b - c;
    }

    double process (double input)
    {
        const auto output = a * input + c * older + b * last;
        older = std::exchange (last, output);
        return output;
    }

private:
    double a = 0.0, b = 0.0, c = 0.0, last = 0.0, older = 0.0;
};

class VocalTract
{
public:
    /** A longer tract has a smaller scale. */
    explicit VocalTract (double formantScale) : scale (formantScale)
    {
        constexpr std::pair<double, double> fixedFormants[] {
            { 3900, 300 }, { 4950, 500 }, { 6200, 800 }, { 7600, 1100 }, { 9200, 1600 }
        };

        // The first three resonators keep zero coefficients and pass nothing until shape is
        // called.
        for (std::size_t i = 0; i < std::size (fixedFormants); ++i)
            resonators[3 + i].tune (fixedFormants[i].first * scale, fixedFormants[i].second);
    }

    void shape (const Frame& frame)
    {
        // Singers open the jaw on high notes, which keeps the first formant above the pitch.
        resonators[0].tune (std::max (frame.sound.formants[0] * scale, frame.hertz * 1.15), 130.0);
        resonators[1].tune (frame.sound.formants[1] * scale, 140.0);
        resonators[2].tune (frame.sound.formants[2] * scale, 200.0);
    }

    double process (double sample)
    {
        for (auto& resonator : resonators)
            sample = resonator.process (sample);

        return sample;
    }

private:
    const double scale;
    std::array<Resonator, 8> resonators;
};

/** Each frame's RMS, smoothed both ways. Dividing by it stops a harmonic that crosses a formant from leaping out. */
std::vector<double> levelsOf (const std::vector<float>& samples)
{
    // samples must fill whole frames, or the last index would fall outside levels.
    std::vector<double> levels (samples.size() / frameLength);

    for (std::size_t i = 0; i < samples.size(); ++i)
        levels[i / frameLength] += samples[i] * samples[i] / (double) frameLength;

    // Each pass smooths and then reverses the list, so the second runs backwards in time and
    // restores the order. The smoothing therefore doesn't lag behind the sound.
    for (int pass = 0; pass < 2; ++pass)
    {
        auto smoothed = levels.front();
        for (auto& level : levels)
        {
            approach (smoothed, level, 0.015);
            level = smoothed;
        }

        std::ranges::reverse (levels);
    }

    for (auto& level : levels)
        level = std::sqrt (level);

    return levels;
}

void setLevel (std::vector<float>& samples, const std::vector<Frame>& frames, double Sound::*wanted)
{
    const auto levels = levelsOf (samples);
    auto gain = 0.0;

    for (std::size_t frame = 0; frame < frames.size(); ++frame)
    {
        // The gain slides in 64 steps from the last frame's value to this one's, beginning at 0,
        // so frame borders make no clicks.
        const auto step = (frames[frame].sound.*wanted / levels[frame] - gain) / frameLength;

        for (auto& sample : std::span (samples).subspan (frame * frameLength, frameLength))
            sample *= (float) (gain += step);
    }
}
} // namespace

std::vector<float> sing (const Score& score, const Singer& singer)
{
    const auto frames = perform (score, singer);
    const GlottalPulse pulse (std::ranges::max (frames, {}, &Frame::hertz).hertz);

    constexpr int lowestHighVoice = 56;
    VocalTract voiceTract (singer.keyNote < lowestHighVoice ? 0.86 : 1.0);
    // A copy with its own filter memory, so that voice and breath can be levelled apart.
    auto breathTract = voiceTract;

    juce::Random random (singer.seed);
    std::vector<float> voice (frames.size() * frameLength), breath (voice.size());
    auto phase = 0.0;

    for (std::size_t i = 0; i < voice.size(); ++i)
    {
        const auto& frame = frames[i / frameLength];

        if (i % frameLength == 0)
        {
            voiceTract.shape (frame);
            breathTract.shape (frame);
        }

        phase += frame.hertz / singingRate;
        // One subtraction is enough, as the pitch stays far below the sample rate.
        phase -= phase >= 1.0 ? 1.0 : 0.0;

        // Air passes mostly while the folds are open, which binds the breath to the voice.
        const auto noise = (random.nextDouble() - 0.5) * (0.4 + 4.0 * phase * (1.0 - phase));
        voice[i] = (float) voiceTract.process (pulse.at (phase));
        breath[i] = (float) (breathTract.process (noise) + 0.18 * noise);
    }

    setLevel (voice, frames, &Sound::voicing);
    setLevel (breath, frames, &Sound::breath);
    juce::FloatVectorOperations::add (voice.data(), breath.data(), voice.size());

    // The frames cover the score in whole blocks, so the excess samples of the last one are
    // dropped.
    voice.resize ((std::size_t) (score.seconds * singingRate));
    return voice;
}
} // namespace tavrel::standin
