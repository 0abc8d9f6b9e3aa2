#include "audio/engine/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavrel
{
namespace
{
float fraction (int part, int whole)
{
    return static_cast<float> (part) / static_cast<float> (std::max (1, whole));
}
} // namespace

void Voice::release (int length)
{
    length = std::max (1, length);

    if (releasing && length >= releaseRemaining)
        return;

    const auto level = releasing ? fraction (releaseRemaining, releaseLength) : 1.0f;

    releasing = true;
    releaseLength = length;
    releaseRemaining = waiting ? 0 : std::max (1, static_cast<int> (std::lround (static_cast<float> (length) * level)));
}

bool Voice::render (juce::AudioBuffer<float>& output, int start, int end)
{
    if (hasFadedOut())
        return false;

    if (waiting)
    {
        if (framesToWait >= end - start)
        {
            framesToWait -= end - start;
            return true;
        }

        start += static_cast<int> (framesToWait);
        waiting = false;
    }

    const auto length = clip->buffer.getNumSamples();

    if (length == 0 || clip->buffer.getNumChannels() == 0)
        return false;

    for (auto frame = start; frame < end && ! hasFadedOut();)
    {
        if (position >= length)
        {
            if (! loop)
                return false;

            position = 0;
        }

        const auto fading = releasing || attackRemaining > 0;
        auto count = std::min (end - frame, length - position);

        if (fading)
        {
            count = std::min (count, releasing ? releaseRemaining : attackRemaining);
            addFadingFrames (output, frame, count);
        }
        else
        {
            addFrames (output, frame, count, velocityGain);
        }

        frame += count;
        position += count;
    }

    return ! hasFadedOut();
}

float Voice::nextFadingGain()
{
    auto gain = velocityGain;

    if (attackRemaining > 0)
        gain *= 1.0f - fraction (attackRemaining--, attackLength);

    if (releasing)
        gain *= fraction (releaseRemaining--, releaseLength);

    return gain;
}

void Voice::addFadingFrames (juce::AudioBuffer<float>& output, int start, int count)
{
    // In runs, because a frame at a time, as releases overlap, took most of a block's time.
    constexpr int runLength = 64;
    std::array<float, runLength> gains;
    const auto lastChannel = clip->buffer.getNumChannels() - 1;

    for (int done = 0; done < count; done += runLength)
    {
        const auto run = std::min (runLength, count - done);

        for (int i = 0; i < run; ++i)
            gains[static_cast<size_t> (i)] = nextFadingGain();

        for (int channel = 0; channel < output.getNumChannels(); ++channel)
        {
            auto* target = output.getWritePointer (channel, start + done);
            const auto* source = clip->buffer.getReadPointer (std::min (channel, lastChannel), position + done);

            for (int i = 0; i < run; ++i)
                target[i] += gains[static_cast<size_t> (i)] * source[i];
        }
    }
}

void Voice::addFrames (juce::AudioBuffer<float>& output, int start, int count, float gain) const
{
    const auto lastChannel = clip->buffer.getNumChannels() - 1;

    for (int channel = 0; channel < output.getNumChannels(); ++channel)
    {
        auto* target = output.getWritePointer (channel, start);
        const auto* source = clip->buffer.getReadPointer (std::min (channel, lastChannel), position);

        if (count == 1)
            *target += gain * *source;
        else
            juce::FloatVectorOperations::addWithMultiply (target, source, gain, count);
    }
}
} // namespace tavrel
