#pragma once

#include "audio/engine/Engine.h"
#include "support/Player.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
/** A clip that holds one level, so that the output tells which clips sound and how far their fades have come. */
inline std::unique_ptr<Clip> steadyClip (float level, int length = 48000, int generation = 0)
{
    auto clip = std::make_unique<Clip>();
    clip->buffer.setSize (2, length);
    clip->sampleRate = 48000.0;
    clip->generation = generation;

    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill (clip->buffer.getWritePointer (channel), level, length);

    return clip;
}

inline Engine::Command playCommand (StartMode mode = StartMode::atOnce)
{
    return { .kind = Engine::Command::Kind::play, .startOn = mode, .waitForClip = true };
}

inline Engine::Command newGeneration (int generation)
{
    return { .kind = Engine::Command::Kind::newGeneration, .generation = generation };
}

/** An engine at 48 kHz with a host around it. */
struct EngineRig
{
    static constexpr int attack = 72;
    static constexpr int release = 384;
    static constexpr int crossfade = 720;
    static constexpr int stop = 1440;

    explicit EngineRig (std::chrono::milliseconds offlinePatience = patience) : engine (offlinePatience)
    {
        engine.prepare (48000.0);
    }

    juce::AudioBuffer<float> play (int frames, const std::vector<TimedMidi>& events = {})
    {
        return player.play (frames, events);
    }

    /** The output once every fade that starts with these events is over. */
    float settledLevel (const std::vector<TimedMidi>& events = {})
    {
        return play (stop + 1, events).getSample (0, stop);
    }

    /** The level of a note's steady clip, when nothing else sounds; 0 for an empty slot. */
    float levelOfNote (int note)
    {
        const auto level = settledLevel ({ noteOn (0, note) });
        settledLevel ({ noteOff (0, note) });
        return level;
    }

    Engine engine;
    FakePlayHead playHead;
    bool offline = false;
    Player player { [this] (auto& block, auto& midi) { engine.process (block, &playHead, midi, offline); } };
};
} // namespace tavrel::test
