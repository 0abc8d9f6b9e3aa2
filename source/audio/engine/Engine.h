#pragma once

#include "audio/engine/ChangeNotices.h"
#include "audio/engine/Clip.h"
#include "audio/engine/ClipSlots.h"
#include "audio/engine/HostPosition.h"
#include "audio/engine/Ring.h"
#include "audio/engine/StartMode.h"
#include "audio/engine/VoicePool.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <chrono>

namespace tavrel
{
/** Plays rendered clips from MIDI notes 48 to 72 and from the stage's commands. The audio thread never locks,
    allocates or frees: clips come and go through rings. It calls process and nothing else; the other operations are
    safe on any other thread. */
class Engine
{
public:
    struct Command
    {
        enum class Kind
        {
            play,
            stopAll,
            newGeneration
        };

        Kind kind = Kind::stopAll;
        StartMode startOn = StartMode::atOnce;
        bool loop = false;

        /** When the untransposed clip is not loaded yet, play as soon as it arrives. */
        bool waitForClip = false;

        /** Seconds into the clip. */
        double startOffset = 0.0;

        /** For newGeneration, which empties the slots and cancels a play that waits. Generations only grow. */
        int generation = 0;
    };

    /** An offline block waits for a missing clip until none has arrived for this long. */
    explicit Engine (std::chrono::milliseconds offlinePatience = std::chrono::milliseconds (5000));

    /** Not while a block is being processed. */
    void prepare (double sampleRate);

    /** Audio thread. Adds the voices to what the buffer holds. */
    void process (juce::AudioBuffer<float>&, const juce::AudioPlayHead*, const juce::MidiBuffer&, bool nonRealtime);

    /** A play or a stop is dropped when 63 are waiting already; a new generation never is. */
    void post (const Command&);
    void stopAll() { post ({}); }

    /** A clip of an older generation than the engine's is never played; one of a newer generation starts it. */
    void pushClip (std::unique_ptr<Clip> clip, int shift) { clips.push (std::move (clip), shift); }

    /** Frees the clips that the audio thread has finished with. */
    void freeRetired() { clips.freeRetired(); }
    bool hasRetired() const { return clips.hasRetired(); }

    /** For a change of sound that cannot be requested from the render worker yet, such as a restored state or a new
        sample rate on its way to the message thread. While a copy of the notice lives, offline blocks wait instead of
        playing the old clips. A notice that outlasts the engine's patience is not waited for again. */
    using ChangeNotice = ChangeNotices::Notice;
    [[nodiscard]] ChangeNotice announceChange() { return changes.open(); }

    /** The render worker's count of the clips still to come. */
    void setPendingRenders (int count) { pendingRenders = count; }
    int getPendingRenders() const { return pendingRenders; }

    void setOutputGain (float linearGain) { outputGain = linearGain; }
    float getOutputGain() const { return outputGain; }

    /** When set, a note plays to the end of its clip whenever its key is let go. */
    void setOneShot (bool shouldIgnoreNoteOffs) { oneShot = shouldIgnoreNoteOffs; }
    bool isOneShot() const { return oneShot; }

    /** Also while the stage waits for its beat or its clip. */
    bool isStagePlaying() const { return stagePlaying; }
    bool isAnyPlaying() const { return anyPlaying; }

    /** From 0 to 1. */
    float getStageProgress() const { return stageProgress; }

    /** Time::getMillisecondCounterHiRes when the stage last began to sound; 0 before that. */
    double getStageStartMs() const { return stageStartMs; }

private:
    static constexpr size_t commandPlaces = 64;

    void handleCommands (const HostPosition&);
    void play (const Command&, const HostPosition&);
    void startStage (Clip&, const Command&, const HostPosition&);
    void handleMidi (const juce::MidiMessageMetadata&);

    void advanceTo (int generation);
    bool installArrivedClips();
    void awaitAnnouncedChanges();
    Clip* awaitClip (int shift);

    void applyOutputGain (juce::AudioBuffer<float>&);
    void publish();

    const std::chrono::milliseconds patience;
    double sampleRate = 44100.0;
    bool offline = false;

    ClipSlots clips;
    VoicePool voices { clips };
    int currentGeneration = 0;
    std::optional<Command> pendingPlay;
    juce::SmoothedValue<float> smoothedGain { 1.0f };

    std::mutex commandWriters;
    Ring<Command, commandPlaces> commands;
    std::atomic<int> postedGeneration { 0 };
    ChangeNotices changes;
    std::atomic<int> pendingRenders { 0 };
    std::atomic<float> outputGain { 1.0f };
    std::atomic<bool> oneShot { false };

    std::atomic<bool> stagePlaying { false };
    std::atomic<bool> anyPlaying { false };
    std::atomic<float> stageProgress { 0.0f };
    std::atomic<double> stageStartMs { 0.0 };

    JUCE_DECLARE_NON_COPYABLE (Engine)
};
} // namespace tavrel
