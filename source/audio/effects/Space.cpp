/*
 * Gives a stereo buffer reverberation and sets its stereo width. addReverb makes a longer wet
 * buffer, lets replaceWithReverb turn it into pure reverb, adds the dry signal on top and moves
 * the result into the caller's buffer. The buffer therefore grows, and pointers or spans taken
 * before the call are no longer valid. setWidth works in place on the sum and difference of the
 * channels.
 */
#include "audio/effects/Samples.h"
#include "audio/effects/Stages.h"

#include <algorithm>
#include <cmath>

namespace tavrel::effects
{
namespace
{
struct Room
{
    float size;
    float damping;
    float width;
    float mix;
    // How far the buffer is extended for the reverb to ring out, apart from the pre-delay.
    double tailSeconds;
};

// Longer tails go with larger rooms: a hall gets 0.85 * 2.5 + 1.0 = 3.125 s. The gated type breaks
// this rule, with a large room cut off after 0.18 s.
constexpr Room roomOf (SpaceType type)
{
    switch (type)
    {
        case SpaceType::room: return { 0.35f, 0.6f, 0.7f, 0.6f, 0.35 * 2.5 + 1.0 };
        case SpaceType::plate: return { 0.55f, 0.3f, 1.0f, 0.6f, 0.55 * 2.5 + 1.0 };
        case SpaceType::gated: return { 0.9f, 0.2f, 1.0f, 0.9f, 0.18 };
        case SpaceType::hall: return { 0.85f, 0.5f, 1.0f, 0.6f, 0.85 * 2.5 + 1.0 };
        case SpaceType::cathedral: return { 0.95f, 0.35f, 1.0f, 0.6f, 0.95 * 3.2 + 1.0 };
        case SpaceType::digital: return { 0.82f, 0.1f, 1.0f, 0.6f, 0.82 * 2.5 + 1.0 };
    }

    // Reached only by a value that is not one of the cases above.
    return { 0.5f, 0.5f, 1.0f, 0.6f, 0.5 * 2.5 + 1.0 };
}

constexpr double gateSeconds = 0.02;
constexpr double longestEndFadeSeconds = 0.4;

void replaceWithReverb (juce::AudioBuffer<float>& buffer, double sampleRate, const Room& room)
{
    juce::Reverb::Parameters parameters {
        .roomSize = room.size, .damping = room.damping, .wetLevel = 0.0f, .dryLevel = 0.0f, .width = room.width
    };

    // Setting the rate ends the ramps from juce::Reverb's defaults, so no dry signal leaks in and the wet fades in.
    juce::Reverb reverb;
    reverb.setParameters (parameters);
    reverb.setSampleRate (sampleRate);
    parameters.wetLevel = 1.0f;
    reverb.setParameters (parameters);

    reverb.processStereo (buffer.getWritePointer (0), buffer.getWritePointer (1), buffer.getNumSamples());
}
} // namespace

void addReverb (juce::AudioBuffer<float>& buffer, double sampleRate, const EffectParams& params)
{
    if (params.space <= 0.0f)
        return;

    const auto samplesIn = [sampleRate] (double seconds) { return static_cast<int> (seconds * sampleRate); };

    const auto room = roomOf (params.spaceType);
    const auto dryLength = buffer.getNumSamples();
    // A negative pre-delay counts as none, since it is used as a write position.
    const auto preDelay = std::max (0, samplesIn (params.preDelayMs * 0.001));
    const auto added = preDelay + samplesIn (room.tailSeconds);

    juce::AudioBuffer<float> wet (2, dryLength + added);
    // The samples before the pre-delay and after the phrase must be silent, because the reverb
    // takes the whole buffer as input.
    wet.clear();

    for (int channel = 0; channel < 2; ++channel)
        wet.copyFrom (channel, preDelay, buffer, channel, 0, dryLength);

    replaceWithReverb (wet, sampleRate, room);

    // Closes the gate on the wet signal alone, before the dry one is added.
    if (params.spaceType == SpaceType::gated)
        fadeOutEnd (wet, samplesIn (gateSeconds));

    wet.applyGain (params.space * room.mix);

    for (int channel = 0; channel < 2; ++channel)
        wet.addFrom (channel, 0, buffer, channel, 0, dryLength);

    buffer = std::move (wet);

    // At most a third of the added length, so the fade never reaches the dry phrase. A gated tail
    // of 0.18 s without pre-delay fades over 0.06 s, a hall over the full 0.4 s.
    if (const auto endFade = std::min (samplesIn (longestEndFadeSeconds), added / 3); endFade > 1)
        fadeOutEnd (buffer, endFade);
}

void setWidth (juce::AudioBuffer<float>& buffer, double, const EffectParams& params)
{
    // A width of 0.5 gives both gains as 1 and changes nothing, 0 gives mono, and 1 doubles the
    // side while lowering the middle to 0.85.
    const auto sideGain = 2.0f * params.width;
    const auto midGain = 1.0f - 0.3f * std::max (0.0f, params.width - 0.5f);

    if (std::max (std::abs (sideGain - 1.0f), std::abs (midGain - 1.0f)) < 1.0e-4f)
        return;

    const auto left = samplesOf (buffer, 0), right = samplesOf (buffer, 1);

    for (size_t i = 0; i < left.size(); ++i)
    {
        const auto mid = (left[i] + right[i]) * 0.5f * midGain;
        const auto side = (left[i] - right[i]) * 0.5f * sideGain;
        left[i] = mid + side;
        right[i] = mid - side;
    }
}
} // namespace tavrel::effects
