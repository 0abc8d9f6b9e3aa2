#pragma once

#include "audio/engine/StartMode.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace tavrel
{
/** The host's transport at the start of one block. */
struct HostPosition
{
    /** Whatever the host does not give keeps its default. */
    static HostPosition read (const juce::AudioPlayHead*);

    /** Frames from the start of the block to the start of the stage. None while the transport is stopped. */
    std::optional<juce::int64> framesUntil (StartMode, double sampleRate) const;

    bool isPlaying = false;
    bool tempoKnown = false;
    double bpm = 120.0;
    double ppqPosition = 0.0;
    int numerator = 4;
    int denominator = 4;
};
} // namespace tavrel
