#pragma once

#include "audio/effects/EffectParams.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** The steps of applyEffects, in its order. Each takes a stereo buffer with samples and values that are in range, and
    does nothing when its own amount is 0. */
namespace tavrel::effects
{
/** An equaliser gain that is no gain. */
inline constexpr float flatDb = 0.001f;

void equalise (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&);
void compress (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&);
void saturate (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&);
void addChorus (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&);
void addPhaser (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&);
void addDust (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&);
void addRecordWear (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&);
void addReverb (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&);
void setWidth (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&);
} // namespace tavrel::effects
