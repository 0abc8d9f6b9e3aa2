#pragma once

#include "audio/effects/EffectParams.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace tavrel
{
/** Colours a whole stereo phrase in place; the reverb lengthens it by its pre-delay and tail. The same input always
    gives the same output. Neutral values, and a buffer that is mono or empty, change nothing. Allocates. */
void applyEffects (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&);
} // namespace tavrel
