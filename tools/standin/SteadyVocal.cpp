/*
 * Builds a held vowel by adding sine harmonics, scales it to a known peak and wraps it as a Vocal
 * with two WAV files. steadyVocal renders once through sing, measures the peaks and encodes the
 * full file, then turns the same buffer down for the preview. The buffer is changed in place, so
 * the full file must be encoded first.
 */
#include "standin/SteadyVocal.h"

#include "standin/AudioFiles.h"

namespace tavrel::standin
{
namespace
{
/** The fundamental stays the strongest partial, so that the simplest pitch measurement finds it. */
double strengthOf (int harmonic, double hertz)
{
    const auto formant = [hertz] (double centre) { return std::exp (-juce::square ((hertz - centre) / 250.0)); };
    // Above the first harmonic the sum stays below 0.1 + 0.35 + 0.2 = 0.65. The fourth harmonic of
    // 220 Hz, at 880 Hz, gets about 0.05 + 0.32 + 0.04 = 0.41.
    return harmonic == 1 ? 1.0 : 0.2 / harmonic + 0.35 * formant (800.0) + 0.2 * formant (1200.0);
}

juce::AudioBuffer<float> sing (const SteadyVowel& vowel)
{
    constexpr double fadeSeconds = 0.005;
    // Staying under half the sample rate avoids aliasing. At the default rate the limit is 3000
    // Hz, so 220 Hz gets 13 harmonics, up to 2860 Hz.
    const auto highest = std::min (3000.0, 0.45 * vowel.sampleRate);

    juce::AudioBuffer<float> audio (1, std::max (1, juce::roundToInt (vowel.seconds * vowel.sampleRate)));
    audio.clear();
    auto* samples = audio.getWritePointer (0);
    const auto length = audio.getNumSamples();

    for (int harmonic = 1; harmonic * vowel.hertz < highest; ++harmonic)
    {
        const auto strength = strengthOf (harmonic, harmonic * vowel.hertz);
        const auto step = juce::MathConstants<double>::twoPi * harmonic * vowel.hertz / vowel.sampleRate;

        for (int i = 0; i < length; ++i)
            samples[i] += (float) (strength * std::sin (step * i));
    }

    // Capped at half the length, so that the two ramps never overlap in a very short vowel.
    const auto fade = std::min (length / 2, juce::roundToInt (fadeSeconds * vowel.sampleRate));
    audio.applyGainRamp (0, fade, 0.0f, 1.0f);
    audio.applyGainRamp (length - fade, fade, 1.0f, 0.0f);

    // A pitch at or above the limit adds no harmonic and leaves silence, which must not be divided
    // by.
    if (const auto peak = audio.getMagnitude (0, length); peak > 0.0f)
        audio.applyGain (steadyFullLevel / peak);

    return audio;
}
} // namespace

Vocal steadyVocal (const juce::String& id, std::optional<Key> key, const SteadyVowel& vowel)
{
    auto audio = sing (vowel);
    Vocal vocal { .id = id, .name = id, .key = key, .duration = vowel.seconds, .peaks = measurePeaks (audio) };

    vocal.full = fixedFile (encodeWav (audio, vowel.sampleRate));
    audio.applyGain (steadyPreviewLevel / steadyFullLevel);
    vocal.preview = fixedFile (encodeWav (audio, vowel.sampleRate));

    return vocal;
}

std::vector<Vocal> steadyCatalogue()
{
    std::vector<Vocal> vocals;

    const auto add = [&] (const char* id, const char* name, Key key, double hertz)
    {
        auto& vocal = vocals.emplace_back (steadyVocal (id, key, { .hertz = hertz }));
        vocal.name = name;
        // The new entry is already counted here, so numbers start at 1.
        vocal.catalogNumber = (int) vocals.size();
    };

    add ("a-minor", "Amber", { 9, true }, 220.0);
    add ("c-major", "Cedar", { 0, false }, 261.63);
    add ("d-major", "Dune", { 2, false }, 293.66);

    return vocals;
}
} // namespace tavrel::standin
