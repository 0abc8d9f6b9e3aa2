/*
 * Offers spans over a buffer's channels and a fade for its end; a span does not own its samples,
 * so it must not be used after the buffer is resized or replaced.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace tavrel
{
inline std::span<float> samplesOf (juce::AudioBuffer<float>& buffer, int channel)
{
    return { buffer.getWritePointer (channel), static_cast<size_t> (buffer.getNumSamples()) };
}

inline std::span<const float> samplesOf (const juce::AudioBuffer<float>& buffer, int channel)
{
    return { buffer.getReadPointer (channel), static_cast<size_t> (buffer.getNumSamples()) };
}

/** Fades the last samples linearly towards silence. */
inline void fadeOutEnd (juce::AudioBuffer<float>& buffer, int length)
{
    // The length must not exceed the sample count, or the ramp would start before the buffer.
    if (length > 0)
        buffer.applyGainRamp (buffer.getNumSamples() - length, length, 1.0f, 0.0f);
}
} // namespace tavrel
