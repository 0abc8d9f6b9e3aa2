#include "audio/engine/Clip.h"

#include "platform/WholeFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <tuple>

namespace tavrel
{
bool Clip::writeWav (const juce::File& target) const
{
    constexpr int bitsPerSample = 24;

    // Encoded in memory, because JUCE's writer does not notice a full disk.
    juce::MemoryBlock bytes;
    auto stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
    std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        stream.get(), sampleRate, juce::AudioChannelSet::stereo(), bitsPerSample, {}, 0));

    if (writer == nullptr)
        return false;

    std::ignore = stream.release(); // the writer owns it now
    const auto encoded = writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples());
    writer.reset();

    return encoded && writeWholeFile (target, bytes.getData(), bytes.getSize());
}
} // namespace tavrel
