/*
 * Adds one clip to the output, frame range by frame range, through a wait, an attack, any loops
 * and a release. A caller keeps calling render, which carries the position and the fade counters
 * from one range to the next, until it returns false. Calling release merely sets counters; the
 * fade itself happens in the renders that follow.
 */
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

    // Scaling the remaining frames by the present level avoids a jump. With 720 of 1440 frames
    // left the level is 0.5, so a new length of 384 starts with 192 left, again 0.5. An attack
    // still under way goes on and multiplies with the release.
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
        // A wait of 700 frames in ranges of 512 leaves 188, and the voice then starts at frame 188
        // of the second range. An empty range leaves a waiting voice waiting.
        if (framesToWait >= end - start)
        {
            framesToWait -= end - start;
            return true;
        }

        start += static_cast<int> (framesToWait);
        waiting = false;
    }

    const auto length = clip->buffer.getNumSamples();

    // Without this, an empty looping clip would add zero frames per pass and never get out of the
    // loop below.
    if (length == 0 || clip->buffer.getNumChannels() == 0)
        return false;

    for (auto frame = start; frame < end && ! hasFadedOut();)
    {
        // Checked before each run, so a voice that reaches the clip's end exactly at the end of a
        // range is ended or wrapped by the next call.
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
            // Stops the run where the fade ends, so that the frames after an attack take the plain
            // path. During a release, an attack may end inside the run; addFadingFrames allows for
            // that.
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

void Voice::addFadingFrames (juce::AudioBuffer<float>& output, int start, int count)
{
    // In runs of plain loops, because a frame at a time, as releases overlap, took most of a block's time.
    constexpr int runLength = 64;
    std::array<float, runLength> gains;
    const auto lastChannel = clip->buffer.getNumChannels() - 1;

    for (int done = 0; done < count; done += runLength)
    {
        const auto run = std::min (runLength, count - done);
        const auto attackRun = std::min (run, attackRemaining);
        std::fill_n (gains.begin(), run, velocityGain);

        // The first frame of an attack has gain 0 and the last falls just short of 1: with 72
        // frames, 71/72.
        for (int i = 0; i < attackRun; ++i)
            gains[static_cast<size_t> (i)] *= 1.0f - fraction (attackRemaining - i, attackLength);

        if (releasing)
            for (int i = 0; i < run; ++i)
                gains[static_cast<size_t> (i)] *= fraction (releaseRemaining - i, releaseLength);

        // The counters move after both gain loops, which count down from their values at the start
        // of the run. The position is left to render, hence the offset of done below.
        attackRemaining -= attackRun;

        if (releasing)
            releaseRemaining -= run;

        for (int channel = 0; channel < output.getNumChannels(); ++channel)
            juce::FloatVectorOperations::addWithMultiply (
                output.getWritePointer (channel, start + done),
                clip->buffer.getReadPointer (std::min (channel, lastChannel), position + done), gains.data(), run);
    }
}

void Voice::addFrames (juce::AudioBuffer<float>& output, int start, int count, float gain) const
{
    const auto lastChannel = clip->buffer.getNumChannels() - 1;

    for (int channel = 0; channel < output.getNumChannels(); ++channel)
    {
        auto* target = output.getWritePointer (channel, start);
        // The last channel of the clip feeds any further outputs, so a mono clip is heard on all
        // of them.
        const auto* source = clip->buffer.getReadPointer (std::min (channel, lastChannel), position);

        if (count == 1)
            *target += gain * *source;
        else
            juce::FloatVectorOperations::addWithMultiply (target, source, gain, count);
    }
}
} // namespace tavrel
