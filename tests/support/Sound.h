#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Makes and measures test audio. */
namespace tavrel::test
{
struct Vowel
{
    double pitchHz = 220.0;
    double seconds = 1.0;
    double sampleRate = 48000.0;
    int channels = 1; ///< Two channels differ from each other, as those of a real stereo recording do.
    float peak = 0.5f;
};

/** A steady sung "ah": harmonics shaped by formants near 700, 1200 and 2600 Hz, with 10 ms fades at its ends. */
juce::AudioBuffer<float> sing (const Vowel& = {});

enum class AudioFormat
{
    wav,
    floatWav,
    aiff,
    flac,
    ogg
};

/** The bytes of an audio file. */
juce::MemoryBlock encode (const juce::AudioBuffer<float>&, double sampleRate, AudioFormat = AudioFormat::wav);

/** Writes the file whatever its name, creating its folder, and returns it. Throws when it cannot. */
juce::File writeAudio (const juce::File&, const juce::AudioBuffer<float>&, double sampleRate,
                       AudioFormat = AudioFormat::wav);

juce::File writeVowel (const juce::File&, const Vowel& = {}, AudioFormat = AudioFormat::wav);

/** How far the first channel's pitch lies from the expected one. It follows the harmonic nearest to 900 Hz and looks
    half-way to its neighbours, so it tells a wrong key from the right one but not an octave below. */
double centsFrom (double expectedHz, const juce::AudioBuffer<float>&, double sampleRate);

/** The RMS level of all channels; -200 for silence. */
double levelDb (const juce::AudioBuffer<float>&);

/** The centre of power of the first channel's spectrum. */
double spectralCentreHz (const juce::AudioBuffer<float>&, double sampleRate);

/** A copy of some of the samples. */
juce::AudioBuffer<float> excerpt (const juce::AudioBuffer<float>&, int start, int length);

bool sameSamples (const juce::AudioBuffer<float>&, const juce::AudioBuffer<float>&);
bool allFinite (const juce::AudioBuffer<float>&);
} // namespace tavrel::test
