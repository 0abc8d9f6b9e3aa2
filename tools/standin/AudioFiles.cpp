/*
 * Turns a buffer of float samples into the bytes of a WAV or Ogg Vorbis file, held in memory, or
 * into a short list of peaks. The two encoders share one helper and differ just in format, bit
 * depth and quality.
 */
#include "standin/AudioFiles.h"

#include "platform/AudioWriter.h"

namespace tavrel::standin
{
namespace
{
std::string encode (juce::AudioFormat&& format, const juce::AudioBuffer<float>& audio, double sampleRate, int bits,
                    int quality)
{
    juce::MemoryBlock bytes;
    std::unique_ptr<juce::OutputStream> stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
    auto writer = createAudioWriter (format, stream, sampleRate, audio.getNumChannels(), bits, quality);

    if (writer == nullptr)
        return {};

    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    // Destroying the writer finishes the file and flushes its stream, so this has to come before
    // bytes is read.
    writer.reset();

    return { bytes.begin(), bytes.end() };
}
} // namespace

std::string encodeWav (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    return encode (juce::WavAudioFormat(), audio, sampleRate, 24, 0);
}

std::string encodeOgg (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    constexpr int about80Kbps = 1;
    return encode (juce::OggVorbisAudioFormat(), audio, sampleRate, 32, about80Kbps);
}

std::vector<float> measurePeaks (const juce::AudioBuffer<float>& audio)
{
    constexpr int numPeaks = 200;
    // The 64-bit product keeps long buffers from overflowing. Each slice ends where the next
    // begins, so rounding loses no sample: with 1030 samples, slice 6 runs from 30 to 36 and the
    // one before it from 25 to 30.
    const auto edge = [&] (int slice) { return (int) ((juce::int64) audio.getNumSamples() * slice / numPeaks); };

    std::vector<float> peaks;
    for (int slice = 0; slice < numPeaks; ++slice)
        peaks.push_back (audio.getMagnitude (edge (slice), edge (slice + 1) - edge (slice)));

    return peaks;
}
} // namespace tavrel::standin
