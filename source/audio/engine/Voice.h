#pragma once

#include "audio/engine/Clip.h"

namespace tavrel
{
/** One playing of a clip, with linear fades. */
struct Voice
{
    /** The key of a voice that the stage started. All others are MIDI notes. */
    static constexpr int stageKey = -1;

    bool isFree() const { return clip == nullptr; }
    bool isHeld() const { return ! isFree() && ! releasing; }
    bool isStage() const { return key == stageKey; }

    /** Fades out from the present level. A release under way is only ever shortened, and a voice that has not started
        ends without a sound. */
    void release (int length);

    /** Adds the next frames to every channel of the output. False when the voice has ended. */
    bool render (juce::AudioBuffer<float>& output, int start, int end);

    Clip* clip = nullptr;
    int position = 0;

    /** The wait is counted in frames played, not on the host's timeline, which may loop, jump or stop meanwhile. */
    juce::int64 framesToWait = 0;
    bool waiting = false;

    bool loop = false;
    float velocityGain = 1.0f;
    int key = stageKey;

    /** Larger is newer. */
    juce::int64 sequence = 0;

    int attackLength = 0;
    int attackRemaining = 0;
    bool releasing = false;
    int releaseLength = 0;
    int releaseRemaining = 0;

private:
    bool hasFadedOut() const { return releasing && releaseRemaining < 1; }
    void addFrames (juce::AudioBuffer<float>& output, int start, int count, float gain) const;
    void addFadingFrames (juce::AudioBuffer<float>& output, int start, int count);
};
} // namespace tavrel
