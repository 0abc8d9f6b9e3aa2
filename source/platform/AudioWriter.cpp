/*
 * Creates an audio writer through whichever createWriterFor the JUCE version offers, so that
 * callers need only one form. The result is null when the format cannot write with these settings.
 */
#include "platform/AudioWriter.h"

#include <tuple>

namespace tavrel
{
std::unique_ptr<juce::AudioFormatWriter> createAudioWriter (juce::AudioFormat& format,
                                                            std::unique_ptr<juce::OutputStream>& stream,
                                                            double sampleRate, int numChannels, int bitsPerSample,
                                                            int qualityOption)
{
    // JUCE 8.0.9 takes the settings as options, and the stream by owner, in place of the form with a bare stream.
#if JUCE_VERSION >= 0x080009
    return format.createWriterFor (stream, juce::AudioFormatWriterOptions()
                                               .withSampleRate (sampleRate)
                                               .withNumChannels (numChannels)
                                               .withBitsPerSample (bitsPerSample)
                                               .withQualityOptionIndex (qualityOption));
#else
    // The empty braces stand for the metadata, of which none is passed.
    std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
        stream.get(), sampleRate, static_cast<unsigned> (numChannels), bitsPerSample, {}, qualityOption));

    // The writer now owns the stream and will delete it, so the caller's pointer must let go or it
    // would be deleted twice. Without a writer, the stream stays with the caller.
    if (writer != nullptr)
        std::ignore = stream.release();

    return writer;
#endif
}
} // namespace tavrel
