#pragma once

#include "audio/effects/EffectParams.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <stop_token>

namespace tavrel
{
/** Colours a whole stereo phrase in place; the reverb lengthens it by its pre-delay and tail. The same input always
    gives the same output. Neutral values, and a buffer that is mono or empty, change nothing. Allocates.

    A stop request leaves the buffer between two stages, for the caller to drop. */
void applyEffects (juce::AudioBuffer<float>&, double sampleRate, const EffectParams&, std::stop_token = {});
} // namespace tavrel
