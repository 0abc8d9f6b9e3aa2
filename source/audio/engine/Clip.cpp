/*
 * Encodes a clip as a WAV file in memory and writes it to disk in one go, reporting any failure as
 * false.
 */
#include "audio/engine/Clip.h"

#include "platform/AudioWriter.h"
#include "platform/WholeFile.h"

namespace tavrel
{
bool Clip::writeWav (const juce::File& target) const
{
    constexpr int bitsPerSample = 24;

    // Encoded in memory, because JUCE's writer does not notice a full disk.
    juce::MemoryBlock bytes;
    std::unique_ptr<juce::OutputStream> stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
    juce::WavAudioFormat wav;
    auto writer = createAudioWriter (wav, stream, sampleRate, juce::AudioChannelSet::stereo().size(), bitsPerSample);

    if (writer == nullptr)
        return false;

    const auto encoded = writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples());
    // Destroying the writer completes the WAV data in the memory block, so this must happen before
    // the block is read.
    writer.reset();

    // The target is not touched when encoding has failed.
    return encoded && writeWholeFile (target, bytes.getData(), bytes.getSize());
}
} // namespace tavrel
