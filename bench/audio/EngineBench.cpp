#include "audio/engine/Engine.h"
#include "support/Budget.h"
#include "support/Sound.h"

#include <benchmark/benchmark.h>

namespace tavrel::bench
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int numVoices = 8;
constexpr int blocksPerRound = 100;
constexpr int numRounds = 7;

void eightVoices (benchmark::State& state)
{
    Engine engine;
    engine.prepare (sampleRate);
    engine.setOutputGain (0.8f);

    // Longer than all the rounds together, so that every block reads samples that are not in the cache yet.
    const Clip clip { .buffer = test::sing ({ .seconds = 8.0, .sampleRate = sampleRate, .channels = 2 }),
                      .sampleRate = sampleRate };
    juce::MidiBuffer chord;

    for (int shift = 0; shift < numVoices; ++shift)
    {
        engine.pushClip (std::make_unique<Clip> (clip), shift);
        chord.addEvent (juce::MidiMessage::noteOn (1, 60 + shift, 0.8f), 0);
    }

    juce::AudioBuffer<float> block (2, blockSize);
    const juce::MidiBuffer noMidi;

    const auto play = [&] (const juce::MidiBuffer& midi)
    {
        block.clear();
        engine.process (block, nullptr, midi, false);
    };

    const auto playRound = [&]
    {
        for (int i = 0; i < blocksPerRound; ++i)
            play (noMidi);
    };

    play (chord);
    auto blockMs = 0.0;

    for (auto _ : state)
        blockMs = bestMillisecondsOf (numRounds, playRound) / blocksPerRound;

    if (block.getMagnitude (0, blockSize) == 0.0f)
        throw std::runtime_error ("The voices were not sounding");

    report ("a 512-frame block with 8 voices, against its duration",
            100.0 * blockMs / (1000.0 * blockSize / sampleRate), 0.25, "%");
}
} // namespace

BENCHMARK (eightVoices)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace tavrel::bench
