#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>
#include <optional>

namespace tavrel
{
/** What an audio file says about itself. */
struct AudioFileInfo
{
    double getSeconds() const { return static_cast<double> (lengthInSamples) / sampleRate; }

    juce::int64 lengthInSamples = 0;
    double sampleRate = 0.0;
};

/** One decoded file: WAV, AIFF, FLAC, Ogg Vorbis or MP3, told apart by content and never by name. */
struct SourceAudio
{
    /** Null when the file is not audio, is empty or damaged, or claims a length or rate that no phrase has. */
    static std::unique_ptr<SourceAudio> load (const juce::File&, const juce::String& vocalId = {});

    /** Learns the length and rate without decoding. None when the file is not audio, is empty or claims an absurd
        rate; a file that is merely too long for load is described. */
    static std::optional<AudioFileInfo> probe (const juce::File&);

    juce::AudioBuffer<float> buffer; ///< One or two channels of finite samples.
    double sampleRate = 44100.0;
    juce::String vocalId;
};
} // namespace tavrel
