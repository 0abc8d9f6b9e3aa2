#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <vector>

namespace tavrel::test
{
/** A transport that stays where the test puts it. Until then it gives no position. */
struct FakePlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    void playAt (double ppq, double bpm = 120.0, TimeSignature = {}, double sampleRate = 48000.0);
    void stop();

    juce::Optional<PositionInfo> position;
};

struct TimedMidi
{
    int frame = 0;
    juce::MidiMessage message;
};

TimedMidi noteOn (int frame, int note, int velocity = 127);
TimedMidi noteOff (int frame, int note);

/** Calls an audio callback as a host does, on the calling thread. */
class Player
{
public:
    using Callback = std::function<void (juce::AudioBuffer<float>&, juce::MidiBuffer&)>;

    explicit Player (Callback blockCallback) : callback (std::move (blockCallback)) {}
    explicit Player (juce::AudioProcessor&);

    /** Returns that many frames of stereo output. The events' frames count from the start of this call. */
    juce::AudioBuffer<float> play (int frames, const std::vector<TimedMidi>& = {});

    /** Used in turn, over and over. They may include 0. */
    std::vector<int> blockSizes { 512 };

private:
    Callback callback;
};

/** The first frame at which the first channel is not silent; -1 when there is none. */
int firstSound (const juce::AudioBuffer<float>&);
} // namespace tavrel::test
