/*
 * Times the engine on 512-frame stereo blocks while eight transposed clips sound, and reports the
 * cost of one block as a share of the time it lasts. The clips are pushed once, and each round
 * then sends the same notes through twenty blocks, so the timed part holds no setup.
 */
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
constexpr int blocksPerRound = 20;
constexpr int numRounds = 200;

void eightVoices (benchmark::State& state)
{
    Engine engine;
    engine.prepare (sampleRate);
    engine.setOutputGain (0.8f);

    const Clip clip { .buffer = test::sing ({ .sampleRate = sampleRate, .channels = 2 }), .sampleRate = sampleRate };
    juce::MidiBuffer run;

    // Only three notes can be held. A new one every 64 frames keeps the other five voices busy with their releases.
    for (int shift = 0; shift < numVoices; ++shift)
    {
        engine.pushClip (std::make_unique<Clip> (clip), shift);
        // With eight voices the notes fall on frames 0, 64, 128 and so on to 448, all inside one
        // block.
        run.addEvent (juce::MidiMessage::noteOn (1, 60 + shift, 0.8f), shift * blockSize / numVoices);
    }

    juce::AudioBuffer<float> block (2, blockSize);

    const auto playRound = [&]
    {
        for (int i = 0; i < blocksPerRound; ++i)
        {
            block.clear();
            engine.process (block, nullptr, run, false);
        }
    };

    auto blockMs = 0.0;

    for (auto _ : state)
        blockMs = bestMillisecondsOf (numRounds, playRound) / blocksPerRound;

    // A silent engine would be quick and meet the budget, so the last block must hold some signal.
    if (block.getMagnitude (0, blockSize) == 0.0f)
        throw std::runtime_error ("The voices were not sounding");

    // A block lasts 512 / 48,000 s, or 10.67 ms, so 0.25 % allows about 0.027 ms.
    report ("a 512-frame block with 8 voices, against its duration",
            100.0 * blockMs / (1000.0 * blockSize / sampleRate), 0.25, "%");
}
} // namespace

BENCHMARK (eightVoices)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace tavrel::bench
