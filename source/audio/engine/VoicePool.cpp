/*
 * Shares a fixed set of voices between MIDI notes and the stage. Starting goes through start and
 * finishing through end, which together keep each voice's hold on its clip in balance. Releases
 * only begin a fade; mix ends the voice when the fade or the clip has run out. The sequence number
 * given at each start decides which voice is the oldest and whether a stage start has been
 * reported.
 */
#include "audio/engine/VoicePool.h"

#include <algorithm>
#include <cmath>

namespace tavrel
{
namespace
{
constexpr double releaseSeconds = 0.008;
constexpr double attackSeconds = 0.0015;
constexpr double stopSeconds = 0.03;
constexpr double crossfadeSeconds = 0.015;

constexpr int maxHeldNotes = 3;

bool isHeldNote (const Voice& voice)
{
    return voice.isHeld() && ! voice.isStage();
}

int clampToClip (juce::int64 position, const Clip& clip)
{
    // The inner max gives an empty clip position 0 and keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    return static_cast<int> (std::clamp<juce::int64> (position, 0, std::max (0, clip.buffer.getNumSamples() - 1)));
}

int correspondingPosition (int position, const Clip& from, const Clip& to)
{
    const auto oldLength = from.buffer.getNumSamples();
    // Multiplies in 64 bits, as the product of two sample counts can exceed an int. Position 30000
    // of 120000 becomes 60000 in a clip of 240000.
    return oldLength == 0 ? 0 : clampToClip (juce::int64 { position } * to.buffer.getNumSamples() / oldLength, to);
}
} // namespace

template <typename Predicate>
Voice* VoicePool::findOldest (Predicate matches)
{
    Voice* oldest = nullptr;

    for (auto& voice : voices)
        if (matches (voice) && (oldest == nullptr || voice.sequence < oldest->sequence))
            oldest = &voice;

    return oldest;
}

template <typename Predicate>
void VoicePool::releaseWhere (int length, Predicate matches)
{
    // A free voice carries the stage's key by default and would match a test for the stage, so
    // free voices are passed over first.
    for (auto& voice : voices)
        if (! voice.isFree() && matches (voice))
            voice.release (length);
}

VoicePool::VoicePool (ClipSlots& owner) : clips (owner) {}

// Hands back the clips still held, so the slots must outlive the pool. Engine declares them before
// it for that reason.
VoicePool::~VoicePool()
{
    for (auto& voice : voices)
        end (voice);
}

void VoicePool::prepare (double sampleRate)
{
    // At 48000 Hz these come to 384, 72, 1440 and 720 frames. No fade is shorter than one frame.
    const auto frames = [sampleRate] (double seconds)
    { return std::max (1, static_cast<int> (std::lround (sampleRate * seconds))); };

    releaseLength = frames (releaseSeconds);
    attackLength = frames (attackSeconds);
    stopLength = frames (stopSeconds);
    crossfadeLength = frames (crossfadeSeconds);
}

void VoicePool::playNote (Clip& clip, int key, float gain)
{
    // Goes first, so that a repeated key does not count against the limit on held notes below.
    releaseNote (key);

    // A released voice is no longer held, so each pass lowers the count and the loop ends with
    // room for the new note.
    while (std::ranges::count_if (voices, isHeldNote) >= maxHeldNotes)
        findOldest (isHeldNote)->release (releaseLength);

    // Waiting with 0 frames to go, the note begins with the next stretch that has any frames. Let
    // go before that, it ends silently.
    start (findVoice(), { .clip = &clip,
                          .waiting = true,
                          .velocityGain = std::clamp (gain, 0.0f, 1.0f),
                          .key = key,
                          .attackLength = attackLength });
}

void VoicePool::releaseNote (int key)
{
    releaseWhere (releaseLength, [key] (const Voice& voice) { return voice.isHeld() && voice.key == key; });
}

void VoicePool::releaseAllNotes()
{
    releaseWhere (releaseLength, [] (const Voice& voice) { return ! voice.isStage(); });
}

void VoicePool::playStage (Clip& clip, int startPosition, bool loop, std::optional<juce::int64> framesToWait)
{
    // The old stage starts to fade now, even if the new one waits for a later beat or bar.
    releaseWhere (stopLength, [] (const Voice& voice) { return voice.isStage(); });

    // A start inside the clip is faded in, because the wave may be far from zero there; a start at
    // 0 keeps its first frames at full level. No key is given, as the default is the stage's.
    start (findVoice(), { .clip = &clip,
                          .position = clampToClip (startPosition, clip),
                          .framesToWait = framesToWait.value_or (0),
                          .waiting = framesToWait.has_value(),
                          .loop = loop,
                          .attackLength = startPosition > 0 ? attackLength : 0 });
}

void VoicePool::stopAll()
{
    releaseWhere (stopLength, [] (const Voice&) { return true; });
}

void VoicePool::crossfade (Clip& from, Clip& to)
{
    for (auto& voice : voices)
    {
        // Fading voices finish on the old clip. Successors started by this loop play the new one,
        // so they are not carried over twice.
        if (voice.clip != &from || voice.releasing)
            continue;

        const auto position = correspondingPosition (voice.position, from, to);

        // A waiting voice has made no sound yet, so it can change clips in place without a fade.
        if (auto* successor = voice.waiting ? nullptr : findSpareVoice())
        {
            start (*successor, { .clip = &to,
                                 .position = position,
                                 .loop = voice.loop,
                                 .velocityGain = voice.velocityGain,
                                 .key = voice.key,
                                 .attackLength = crossfadeLength });

            // The successor has a fresh sequence number, which takeStageStart would otherwise
            // report as a new start.
            if (successor->isStage())
                lastStageSequence = successor->sequence;

            // Must come after the search for a spare voice, which may pick a releasing one and
            // could then take this very voice.
            voice.release (crossfadeLength);
        }
        else
        {
            clips.hold (to);
            clips.letGo (from);
            voice.clip = &to;
            voice.position = position;
        }
    }
}

void VoicePool::mix (juce::AudioBuffer<float>& output, int startFrame, int endFrame)
{
    for (auto& voice : voices)
        if (! voice.isFree() && ! voice.render (output, startFrame, endFrame))
            end (voice);
}

bool VoicePool::isAnyHeld() const
{
    return std::ranges::any_of (voices, &Voice::isHeld);
}

const Voice* VoicePool::findStageVoice() const
{
    // Each stage start and crossfade releases its predecessor, so at most one is held.
    const auto found =
        std::ranges::find_if (voices, [] (const Voice& voice) { return voice.isHeld() && voice.isStage(); });
    return found == voices.end() ? nullptr : &*found;
}

bool VoicePool::takeStageStart()
{
    const auto* voice = findStageVoice();

    if (voice == nullptr || voice->waiting || voice->sequence == lastStageSequence)
        return false;

    lastStageSequence = voice->sequence;
    return true;
}

Voice* VoicePool::findSpareVoice()
{
    if (const auto free = std::ranges::find_if (voices, &Voice::isFree); free != voices.end())
        return &*free;

    // Cuts off the oldest fade when no voice is free. Null when all voices are held.
    return findOldest ([] (const Voice& voice) { return voice.releasing; });
}

Voice& VoicePool::findVoice()
{
    auto* spare = findSpareVoice();
    return spare != nullptr ? *spare : *findOldest ([] (const Voice&) { return true; });
}

void VoicePool::start (Voice& voice, const Voice& settings)
{
    // Comes before end, which lets go of the voice's old clip; that may be the same clip.
    clips.hold (*settings.clip);
    end (voice);

    voice = settings;
    voice.attackRemaining = voice.attackLength;
    // Counts from 1, so the first stage start differs from the initial lastStageSequence of 0.
    voice.sequence = ++voiceSequence;
}

void VoicePool::end (Voice& voice)
{
    if (! voice.isFree())
        clips.letGo (*voice.clip);

    voice = {};
}
} // namespace tavrel
