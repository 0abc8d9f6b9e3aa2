#pragma once

#include "audio/engine/ClipSlots.h"
#include "audio/engine/Voice.h"

namespace tavrel
{
/** The eight voices, and the rules by which they are started, stolen and released. Audio thread only. */
class VoicePool
{
public:
    explicit VoicePool (ClipSlots&);
    ~VoicePool();

    void prepare (double sampleRate);

    void playNote (Clip&, int key, float gain);
    void releaseNote (int key);
    void releaseAllNotes();

    /** Without a wait the voice counts as started at once. */
    void playStage (Clip&, int startPosition, bool loop, std::optional<juce::int64> framesToWait);
    void stopAll();

    /** Carries the voices of one clip over to the same relative position in another. */
    void crossfade (Clip& from, Clip& to);

    void mix (juce::AudioBuffer<float>& output, int start, int end);

    /** A voice that waits for its start counts; one that is fading out does not. */
    bool isAnyHeld() const;
    const Voice* findStageVoice() const;

    /** True once for each start of the stage, when it has begun to sound. A crossfade is not a start. */
    bool takeStageStart();

private:
    template <typename Predicate>
    Voice* findOldest (Predicate);

    template <typename Predicate>
    void releaseWhere (int length, Predicate);

    Voice* findSpareVoice();
    Voice& findVoice();
    void start (Voice&, const Voice& settings);
    void end (Voice&);

    ClipSlots& clips;
    std::array<Voice, 8> voices {};
    juce::int64 voiceSequence = 0;
    juce::int64 lastStageSequence = 0;

    int releaseLength = 1;
    int attackLength = 1;
    int stopLength = 1;
    int crossfadeLength = 1;

    JUCE_DECLARE_NON_COPYABLE (VoicePool)
};
} // namespace tavrel
