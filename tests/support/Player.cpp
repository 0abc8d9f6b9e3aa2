#include "support/Player.h"

namespace tavrel::test
{
void FakePlayHead::playAt (double ppq, double bpm, TimeSignature signature, double sampleRate)
{
    const auto samples = ppq * 60.0 / bpm * sampleRate;

    position = PositionInfo();
    position->setIsPlaying (true);
    position->setPpqPosition (ppq);
    position->setBpm (bpm);
    position->setTimeSignature (signature);

    if (std::isfinite (samples))
        position->setTimeInSamples (std::llround (samples));
}

void FakePlayHead::stop()
{
    if (position.hasValue())
        position->setIsPlaying (false);
}

TimedMidi noteOn (int frame, int note, int velocity)
{
    return { frame, juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (velocity)) };
}

TimedMidi noteOff (int frame, int note)
{
    return { frame, juce::MidiMessage::noteOff (1, note) };
}

Player::Player (juce::AudioProcessor& processor)
    : Player ([&processor] (auto& block, auto& midi) { processor.processBlock (block, midi); })
{
}

juce::AudioBuffer<float> Player::play (int frames, const std::vector<TimedMidi>& events)
{
    juce::AudioBuffer<float> output (2, frames);
    output.clear();

    size_t turn = 0;

    for (int start = 0; start < frames;)
    {
        const auto length = std::min (blockSizes[turn++ % blockSizes.size()], frames - start);
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), output.getNumChannels(), start, length);
        juce::MidiBuffer midi;

        for (const auto& event : events)
            if (event.frame >= start && event.frame < start + length)
                midi.addEvent (event.message, event.frame - start);

        callback (block, midi);
        start += length;
    }

    return output;
}

int firstSound (const juce::AudioBuffer<float>& audio)
{
    for (int frame = 0; frame < audio.getNumSamples(); ++frame)
        if (audio.getSample (0, frame) != 0.0f)
            return frame;

    return -1;
}
} // namespace tavrel::test
