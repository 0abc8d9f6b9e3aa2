/*
 * Decodes a whole file into one or two float channels, or reads only its length and rate. Both
 * paths share openAudioFile and turn a failed allocation into an empty result. Loading checks the
 * claimed length before allocating for it, and silences damaged samples last.
 */
#include "audio/render/SourceAudio.h"

#include "audio/effects/Samples.h"
#include "audio/render/AudioFile.h"

#include <algorithm>
#include <cmath>

namespace tavrel
{
namespace
{
// Far beyond any phrase, and 25 renders of it already take gigabytes.
constexpr double longestSeconds = 180.0;

// Floating-point files may go above full scale, some by the whole range of 16 bits. More than that is damage.
constexpr float loudestSample = 65536.0f;

AudioFileInfo infoOf (const juce::AudioFormatReader& reader)
{
    return { reader.lengthInSamples, reader.sampleRate };
}

void silenceDamagedSamples (juce::AudioBuffer<float>& buffer)
{
    // The negated test also catches NaN, which fails every comparison: 65536 stays, while 70000,
    // infinity and NaN become 0.
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (auto& sample : samplesOf (buffer, channel))
            if (! (std::abs (sample) <= loudestSample))
                sample = 0.0f;
}
} // namespace

std::unique_ptr<SourceAudio> SourceAudio::load (const juce::File& file, const juce::String& vocalId)
try
{
    const auto reader = openAudioFile (file);

    // The null test must precede infoOf, which dereferences the reader. The limit also bounds the
    // cast below: 180 s at 48000 Hz is 8640000 samples.
    if (reader == nullptr || infoOf (*reader).getSeconds() > longestSeconds || ! holdsAllItsSamples (file, *reader))
        return nullptr;

    const auto length = static_cast<int> (reader->lengthInSamples);
    // Channels beyond the second are dropped.
    const auto isStereo = reader->numChannels > 1;

    auto source = std::make_unique<SourceAudio>();
    source->buffer.setSize (isStereo ? 2 : 1, length);
    source->sampleRate = reader->sampleRate;
    source->vocalId = vocalId;

    if (! reader->read (&source->buffer, 0, length, 0, true, isStereo))
        return nullptr;

    silenceDamagedSamples (source->buffer);
    return source;
}
catch (const std::bad_alloc&)
{
    return nullptr;
}

// Applies neither the length limit nor the completeness check, so load may still refuse a file
// described here.
std::optional<AudioFileInfo> SourceAudio::probe (const juce::File& file)
try
{
    const auto reader = openAudioFile (file);
    return reader != nullptr ? std::optional (infoOf (*reader)) : std::nullopt;
}
catch (const std::bad_alloc&)
{
    return std::nullopt;
}
} // namespace tavrel
