#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>
#include <stop_token>

namespace tavrel
{
/** Signalsmith Stretch, with a fixed seed and the formants held in place. One object serves one render.

    Both operations throw a std::exception when the library fails or memory runs out, and within milliseconds of a stop
    request. No other stretcher is affected. */
class Stretcher
{
public:
    Stretcher (int numChannels, double sampleRate, std::stop_token = {});
    ~Stretcher();

    /** The result starts where the input does and is timeFactor times as long. */
    juce::AudioBuffer<float> process (const juce::AudioBuffer<float>& input, double pitchFactor, double timeFactor) &&;

private:
    class Library;
    const std::unique_ptr<Library> library;
};
} // namespace tavrel
