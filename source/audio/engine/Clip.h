#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace tavrel
{
/** One rendered, transposed phrase. Copying it copies the samples. */
struct Clip
{
    /** A vocal is played from this many semitones below its base shift to as many above. */
    static constexpr int maxShift = 12;

    /** Writes a 24-bit stereo WAV file, creating its folder. On failure the target is as it was. */
    bool writeWav (const juce::File& target) const;

    /** Two channels, without samples when nothing was left to render. */
    juce::AudioBuffer<float> buffer;
    double sampleRate = 44100.0;
    juce::String vocalId;

    /** Semitones from the base shift of the job that rendered it. */
    int shift = 0;

    /** Of the job's unshifted settings. */
    int settingsHash = 0;
    int generation = 0;
    juce::String sourcePath;
    juce::String sourceStamp;

    // The engine's bookkeeping, once the clip has been pushed.
    int useCount = 0;
    bool inSlot = false;
    Clip* nextToRetire = nullptr;
};
} // namespace tavrel
