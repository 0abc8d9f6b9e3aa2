/*
 * Turns posted commands, arrived clips and MIDI events into sound, one block at a time. Each block
 * settles commands and clips first, then mixes the voices in stretches between the MIDI events,
 * applies the gain and publishes its state. Other threads reach the audio side through rings and
 * atomics, so a change takes effect at a later block rather than at the call. Commands and notes
 * both get their clips through awaitClip, which may sleep when the block is rendered offline.
 */
#include "audio/engine/Engine.h"

#include "audio/engine/SampleCount.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tavrel
{
namespace
{
using Clock = std::chrono::steady_clock;

constexpr double gainRampSeconds = 0.03;
constexpr int offlinePollMs = 2;
constexpr int stageShift = 0;

namespace midi
{
constexpr int untransposedNote = 60;
constexpr float fullVelocity = 127.0f;

constexpr int statusMask = 0xf0;
constexpr int noteOff = 0x80;
constexpr int noteOn = 0x90;
constexpr int controlChange = 0xb0;

constexpr int allSoundOff = 120;
constexpr int allNotesOff = 123;
} // namespace midi

float progressOf (const Voice* voice)
{
    // A waiting voice reports 0 even if it will start inside the clip, and an empty clip would
    // divide by zero. Frame 22050 of 88200 gives 0.25.
    if (voice == nullptr || voice->waiting || voice->clip->buffer.getNumSamples() == 0)
        return 0.0f;

    return static_cast<float> (voice->position) / static_cast<float> (voice->clip->buffer.getNumSamples());
}
} // namespace

Engine::Engine (std::chrono::milliseconds offlinePatience) : patience (offlinePatience)
{
    voices.prepare (sampleRate);
}

void Engine::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    voices.prepare (sampleRate);
    // At 48000 Hz the ramp takes 1440 steps. Setting current and target together afterwards lets
    // the first block begin at the chosen gain without a ramp.
    smoothedGain.reset (static_cast<int> (std::floor (sampleRate * gainRampSeconds)));
    smoothedGain.setCurrentAndTargetValue (outputGain);
}

void Engine::post (const Command& command)
{
    // The ring takes one writer at a time, so posting threads queue here. The audio thread pops
    // without this lock.
    const std::scoped_lock lock (commandWriters);

    // Only the newest generation matters, so it bypasses the ring, where it could be dropped.
    if (command.kind == Command::Kind::newGeneration)
        postedGeneration = std::max (postedGeneration.load(), command.generation);
    else
        commands.push (command);
}

void Engine::process (juce::AudioBuffer<float>& buffer, const juce::AudioPlayHead* playHead,
                      const juce::MidiBuffer& events, bool nonRealtime)
{
    offline = nonRealtime;

    if (offline)
        awaitAnnouncedChanges();

    clips.retireOverflow();
    // Ahead of all mixing, so that a stage started at once is heard from the first frame of the
    // block.
    handleCommands (HostPosition::read (playHead));

    const auto length = buffer.getNumSamples();
    auto mixed = 0;

    for (const auto event : events)
    {
        // Lets a note begin at its own frame: with 512 frames and an event at 100, frames 0 to 99
        // are mixed, the event is handled, and the rest follow. The clamp keeps the stretches in
        // order and inside the buffer even if an event's position is not.
        const auto frame = std::clamp (event.samplePosition, mixed, length);
        voices.mix (buffer, mixed, frame);
        mixed = frame;
        handleMidi (event);
    }

    voices.mix (buffer, mixed, length);
    applyOutputGain (buffer);
    publish();
}

void Engine::handleCommands (const HostPosition& position)
{
    std::array<Command, commandPlaces> batch;
    size_t count = 0;

    // The size of the batch bounds the work, even if other threads keep posting while it fills.
    for (std::optional<Command> next; count < batch.size() && (next = commands.pop());)
        batch[count++] = *next;

    // Only now, so that a generation posted before one of these plays has begun by the time that play is handled, and
    // cannot cancel it later.
    installArrivedClips();

    for (const auto& command : std::span (batch).first (count))
    {
        // A newer play or stop takes the place of a play that still waits for its clip.
        pendingPlay.reset();

        if (command.kind == Command::Kind::play)
            play (command, position);
        else
            voices.stopAll();
    }

    // Serves a play kept from an earlier block. Its beat or bar is reckoned from this block's
    // position, not from where the host was when the play was posted.
    if (auto* clip = clips.at (stageShift); clip != nullptr && pendingPlay.has_value())
    {
        startStage (*clip, *pendingPlay, position);
        pendingPlay.reset();
    }
}

void Engine::play (const Command& command, const HostPosition& position)
{
    // A generation that begins during the wait resets pendingPlay, so it is set after awaitClip
    // has returned. Without waitForClip, a play that finds no clip is dropped.
    if (auto* clip = awaitClip (stageShift))
        startStage (*clip, command, position);
    else if (command.waitForClip)
        pendingPlay = command;
}

void Engine::startStage (Clip& clip, const Command& command, const HostPosition& position)
{
    // The offset counts in the clip's own rate and the wait in the engine's: half a second into a
    // 44100 Hz clip is sample 22050, whatever rate the host runs at.
    voices.playStage (clip, samplesIn (command.startOffset, clip.sampleRate, clip.buffer.getNumSamples()), command.loop,
                      position.framesUntil (command.startOn, sampleRate));
}

// Reads the bytes itself: a MidiMessage made from a long event allocates.
void Engine::handleMidi (const juce::MidiMessageMetadata& event)
{
    if (event.numBytes < 3)
        return;

    // Dropping the low four bits treats all channels alike: 0x93 becomes 0x90, a note-on.
    const int status = event.data[0] & midi::statusMask;
    const int number = event.data[1];
    const int velocity = event.data[2];

    // A note-on with velocity 0 is a release in MIDI, so it is left to the next branch.
    if (status == midi::noteOn && velocity > 0)
    {
        if (const auto shift = number - midi::untransposedNote; std::abs (shift) <= Clip::maxShift)
            if (auto* clip = awaitClip (shift))
                voices.playNote (*clip, number, static_cast<float> (velocity) / midi::fullVelocity);
    }
    else if (status == midi::noteOn || status == midi::noteOff)
    {
        // One-shot ignores single key releases; the controllers below still end the notes.
        if (! oneShot)
            voices.releaseNote (number);
    }
    else if (status == midi::controlChange && (number == midi::allSoundOff || number == midi::allNotesOff))
    {
        voices.releaseAllNotes();
    }
}

void Engine::advanceTo (int generation)
{
    // The posted generation is passed in again with each block, and without this test it would
    // empty the slots each time.
    if (generation <= currentGeneration)
        return;

    currentGeneration = generation;
    pendingPlay.reset();
    clips.clear();
}

bool Engine::installArrivedClips()
{
    // Comes before the clips, so that once generation 5 is posted, a late clip of generation 4 is
    // retired below instead of installed.
    advanceTo (postedGeneration);
    auto anyArrived = false;

    while (auto* clip = clips.takeArrived())
    {
        anyArrived = true;
        advanceTo (clip->generation);

        if (clip->generation < currentGeneration)
        {
            clips.retire (*clip);
            continue;
        }

        // The slots were emptied when this generation began, so a clip found here is of the same
        // generation. Its voices move over before the slot changes hands.
        if (auto* replaced = clips.at (clip->shift))
            voices.crossfade (*replaced, *clip);

        clips.install (*clip);
    }

    return anyArrived;
}

void Engine::awaitAnnouncedChanges()
{
    for (const auto deadline = Clock::now() + patience; changes.isAnyOpen(); juce::Thread::sleep (offlinePollMs))
        if (Clock::now() >= deadline)
            changes.abandon();
}

Clip* Engine::awaitClip (int shift)
{
    // In real time the answer is whatever the slot holds now, null included.
    if (! offline || clips.at (shift) != nullptr)
        return clips.at (shift);

    for (auto deadline = Clock::now() + patience;; juce::Thread::sleep (offlinePollMs))
    {
        // Asked before the ring is emptied: the worker pushes its last clip first and counts down afterwards.
        const auto moreToCome = changes.isAnyOpen() || pendingRenders > 0;

        // The outer keys of a long phrase come last, and are worth waiting for while the others keep arriving.
        if (installArrivedClips())
            deadline = Clock::now() + patience;

        if (clips.at (shift) != nullptr || ! moreToCome || Clock::now() >= deadline)
            return clips.at (shift);
    }
}

void Engine::applyOutputGain (juce::AudioBuffer<float>& buffer)
{
    // Repeating an unchanged target does not restart the ramp. The gain scales the whole buffer,
    // including what it held before the voices were added.
    smoothedGain.setTargetValue (outputGain);
    smoothedGain.applyGain (buffer, buffer.getNumSamples());
}

void Engine::publish()
{
    // A stage that is fading out is not found, so its progress drops to 0 while its tail still
    // sounds.
    const auto* stageVoice = voices.findStageVoice();

    anyPlaying = voices.isAnyHeld();
    stageProgress = progressOf (stageVoice);

    if (voices.takeStageStart())
        stageStartMs = juce::Time::getMillisecondCounterHiRes();

    stagePlaying = stageVoice != nullptr || pendingPlay.has_value();
}
} // namespace tavrel
