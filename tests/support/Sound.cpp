#include "support/Sound.h"

#include "platform/AudioWriter.h"
#include "platform/WholeFile.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_dsp/juce_dsp.h>

#include <complex>
#include <numbers>
#include <span>

namespace tavrel::test
{
namespace
{
constexpr double twoPi = 2.0 * std::numbers::pi;

double vowelGainAt (double hz)
{
    struct Formant
    {
        double hz, halfWidthHz, gain;
    };

    auto gain = 0.02;

    for (const auto formant : { Formant { 700, 130, 1.0 }, Formant { 1200, 150, 0.5 }, Formant { 2600, 200, 0.15 } })
        gain += formant.gain / (1.0 + juce::square ((hz - formant.hz) / formant.halfWidthHz));

    return gain;
}

std::unique_ptr<juce::AudioFormat> codecFor (AudioFormat format)
{
    switch (format)
    {
        case AudioFormat::aiff: return std::make_unique<juce::AiffAudioFormat>();
        case AudioFormat::flac: return std::make_unique<juce::FlacAudioFormat>();
        case AudioFormat::ogg: return std::make_unique<juce::OggVorbisAudioFormat>();
        default: return std::make_unique<juce::WavAudioFormat>();
    }
}

/** The power spectrum of up to 65536 samples from the middle of the first channel. */
struct Spectrum
{
    static constexpr int order = 17;

    Spectrum (const juce::AudioBuffer<float>& buffer, double sampleRate) : binHz (sampleRate / (1 << order))
    {
        const auto length = std::min (buffer.getNumSamples(), 1 << (order - 1));
        const auto* samples = buffer.getReadPointer (0) + (buffer.getNumSamples() - length) / 2;
        std::vector<float> data (2 << order);

        for (int i = 0; i < length; ++i)
            data[static_cast<size_t> (i)] = samples[i] * static_cast<float> (1.0 - std::cos (twoPi * i / length));

        juce::dsp::FFT (order).performFrequencyOnlyForwardTransform (data.data());

        for (const auto magnitude : std::span (data).first (1 << (order - 1)))
            power.push_back (juce::square (static_cast<double> (magnitude)));
    }

    double centreBetween (double lowHz, double highHz) const
    {
        double total = 0.0, moment = 0.0;
        const auto end = std::min (power.size(), static_cast<size_t> (highHz / binHz));

        for (auto bin = static_cast<size_t> (lowHz / binHz); bin < end; ++bin)
        {
            total += power[bin];
            moment += power[bin] * static_cast<double> (bin) * binHz;
        }

        return total > 0.0 ? moment / total : 0.0;
    }

    const double binHz;
    std::vector<double> power;
};

std::span<const float> samplesOf (const juce::AudioBuffer<float>& buffer, int channel)
{
    return { buffer.getReadPointer (channel), static_cast<size_t> (buffer.getNumSamples()) };
}
} // namespace

juce::AudioBuffer<float> sing (const Vowel& vowel)
{
    const auto length = juce::roundToInt (vowel.seconds * vowel.sampleRate);
    const auto highestHz = std::min (5000.0, 0.45 * vowel.sampleRate);

    juce::AudioBuffer<float> buffer (vowel.channels, length);
    buffer.clear();

    if (length == 0)
        return buffer;

    for (int channel = 0; channel < vowel.channels; ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        for (int harmonic = 1; harmonic * vowel.pitchHz < highestHz; ++harmonic)
        {
            const auto hz = harmonic * vowel.pitchHz;
            const auto step = std::polar (1.0, twoPi * hz / vowel.sampleRate);
            auto phasor = std::polar (vowelGainAt (hz), 0.7 * harmonic * harmonic + 0.6 * channel);

            for (int i = 0; i < length; ++i, phasor *= step)
                samples[i] += static_cast<float> (phasor.imag());
        }
    }

    if (const auto fade = std::min (length / 2, juce::roundToInt (0.01 * vowel.sampleRate)); fade > 0)
    {
        buffer.applyGainRamp (0, fade, 0.0f, 1.0f);
        buffer.applyGainRamp (length - fade, fade, 1.0f, 0.0f);
    }

    buffer.applyGain (vowel.peak / buffer.getMagnitude (0, length));
    return buffer;
}

juce::MemoryBlock encode (const juce::AudioBuffer<float>& buffer, double sampleRate, AudioFormat format)
{
    const auto bits = format == AudioFormat::floatWav || format == AudioFormat::ogg ? 32 : 16;
    const auto quality = format == AudioFormat::ogg ? 5 : 0;

    juce::MemoryBlock bytes;
    std::unique_ptr<juce::OutputStream> stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
    auto writer = createAudioWriter (*codecFor (format), stream, sampleRate, buffer.getNumChannels(), bits, quality);

    if (writer == nullptr)
        throw std::runtime_error ("This format cannot hold the audio");

    writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples());
    writer.reset();
    return bytes;
}

juce::File writeAudio (const juce::File& file, const juce::AudioBuffer<float>& buffer, double sampleRate,
                       AudioFormat format)
{
    const auto bytes = encode (buffer, sampleRate, format);

    if (! writeWholeFile (file, bytes.getData(), bytes.getSize()))
        throw std::runtime_error ("Cannot write " + file.getFullPathName().toStdString());

    return file;
}

juce::File writeVowel (const juce::File& file, const Vowel& vowel, AudioFormat format)
{
    return writeAudio (file, sing (vowel), vowel.sampleRate, format);
}

double centsFrom (double expectedHz, const juce::AudioBuffer<float>& buffer, double sampleRate)
{
    const auto harmonicHz = expectedHz * std::max (1.0, std::round (900.0 / expectedHz));
    const auto measuredHz =
        Spectrum (buffer, sampleRate).centreBetween (harmonicHz - expectedHz / 2.0, harmonicHz + expectedHz / 2.0);

    return 1200.0 * std::log2 (measuredHz / harmonicHz);
}

double levelDb (const juce::AudioBuffer<float>& buffer)
{
    auto energy = 0.0;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (const double sample : samplesOf (buffer, channel))
            energy += sample * sample;

    return energy == 0.0 ? -200.0 : 10.0 * std::log10 (energy / buffer.getNumChannels() / buffer.getNumSamples());
}

double spectralCentreHz (const juce::AudioBuffer<float>& buffer, double sampleRate)
{
    return Spectrum (buffer, sampleRate).centreBetween (0.0, sampleRate / 2.0);
}

juce::AudioBuffer<float> excerpt (const juce::AudioBuffer<float>& buffer, int start, int length)
{
    if (start < 0 || start + length > buffer.getNumSamples())
        throw std::out_of_range ("The excerpt lies outside the buffer");

    juce::AudioBuffer<float> part (buffer.getNumChannels(), length);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        part.copyFrom (channel, 0, buffer, channel, start, length);

    return part;
}

bool sameSamples (const juce::AudioBuffer<float>& first, const juce::AudioBuffer<float>& second)
{
    auto same = first.getNumChannels() == second.getNumChannels();

    for (int channel = 0; same && channel < first.getNumChannels(); ++channel)
        same = std::ranges::equal (samplesOf (first, channel), samplesOf (second, channel));

    return same;
}

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        if (! std::ranges::all_of (samplesOf (buffer, channel), [] (float sample) { return std::isfinite (sample); }))
            return false;

    return true;
}
} // namespace tavrel::test
