#include "audio/render/RenderWorker.h"
#include "audio/render/Stretcher.h"
#include "support/Budget.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/Wait.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <malloc.h>

namespace tavrel::bench
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int numKeys = 2 * Clip::maxShift + 1;

test::Vowel phrase (double seconds, int channels)
{
    return { .seconds = seconds, .sampleRate = sampleRate, .channels = channels };
}

juce::File fileOf (const test::Vowel& vowel)
{
    return test::writeVowel (test::scratch (juce::Uuid().toString() + ".audio"), vowel);
}

/** From the request to the last key, decoding included. The engine holds every clip until then. */
void renderAllKeys (const juce::File& file, const EffectParams& effects = {})
{
    Engine engine;
    RenderWorker worker (engine);
    auto rendered = 0;
    worker.onResult = [&] (const RenderWorker::Result& result) { rendered += result.ok ? 1 : 0; };

    worker.submit ({ .sourcePath = file.getFullPathName(),
                     .settings = { .effects = effects },
                     .sampleRate = sampleRate,
                     .allKeys = true });

    // Turning the message loop all the while would count as time spent rendering.
    while (engine.getPendingRenders() > 0)
        juce::Thread::sleep (50);

    if (! test::waitUntil ([&] { return rendered == numKeys; }))
        throw std::runtime_error ("The keys were not rendered");
}

void stretchAlone (const juce::AudioBuffer<float>& input)
{
    for (int shift = -Clip::maxShift; shift <= Clip::maxShift; ++shift)
        if (shift != 0)
            benchmark::DoNotOptimize (Stretcher (2, sampleRate).process (input, std::exp2 (shift / 12.0), 1.0));
}

/** Processor time of all threads, which other programs disturb far less than they do the clock. */
template <typename Work>
auto inProcessorTime (Work work)
{
    return [work]
    {
        const auto start = std::clock();
        work();
        return static_cast<double> (std::clock() - start);
    };
}

void renderSpeed (benchmark::State& state)
{
    using enum StyleProfile;

    // A round renders 25 keys or more, so the figures take minutes; five rounds are the fewest whose median one
    // disturbed round cannot move.
    constexpr int numRounds = 5;

    const auto samples = test::sing (phrase (8.0, 2));
    const auto stereoFile = fileOf (phrase (8.0, 2));
    const auto monoFile = fileOf (phrase (8.0, 1));
    const auto longerFile = fileOf (phrase (30.0, 2));

    const auto bare = inProcessorTime ([&] { stretchAlone (samples); });
    const auto stereo = inProcessorTime ([&] { renderAllKeys (stereoFile); });
    const auto mono = inProcessorTime ([&] { renderAllKeys (monoFile); });
    const auto longer = inProcessorTime ([&] { renderAllKeys (longerFile); });

    for (auto _ : state)
    {
        report ("25 keys of an 8 s stereo phrase, against 24 bare passes of the stretcher",
                medianRatioOf (numRounds, stereo, bare), 1.15);

        for (const auto profile : { soul70, soul80, gospel, lofi, prog })
        {
            const auto styled =
                inProcessorTime ([&] { renderAllKeys (stereoFile, EffectParams::forProfile (profile, 1.0f)); });

            report ("the same with " + displayName (profile).toStdString() + " at 100 %",
                    medianRatioOf (numRounds, styled, bare), 1.7);
        }

        report ("a mono phrase against a stereo one", medianRatioOf (numRounds, mono, stereo), 0.7);
        report ("a 30 s phrase against an 8 s one", medianRatioOf (numRounds, longer, stereo), 4.2);
    }
}

double bytesInStatus (const juce::String& field)
{
    std::ifstream status ("/proc/self/status");

    for (std::string line; std::getline (status, line);)
        if (const juce::String text (line); text.startsWith (field))
            return 1024.0 * text.substring (field.length()).trim().getDoubleValue();

    throw std::runtime_error ("The process's memory use cannot be read");
}

void renderMemory (benchmark::State& state)
{
    const auto vowel = phrase (30.0, 2);
    const auto file = fileOf (vowel);

    // Memory that was freed but kept would hide growth, and an earlier peak would overstate it.
    malloc_trim (0);
    std::ofstream ("/proc/self/clear_refs") << "5";
    const auto before = bytesInStatus ("VmRSS:");

    for (auto _ : state)
        renderAllKeys (file);

    const auto sampleBytes = numKeys * vowel.seconds * sampleRate * vowel.channels * sizeof (float);
    report ("peak memory growth for 25 keys of 30 s, against the size of their samples",
            (bytesInStatus ("VmHWM:") - before) / sampleBytes, 1.5);
}
} // namespace

BENCHMARK (renderMemory)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK (renderSpeed)->Iterations (1)->Unit (benchmark::kSecond);
} // namespace tavrel::bench
