#include "audio/render/RenderClip.h"
#include "support/Budget.h"
#include "support/Sound.h"
#include "support/Wait.h"
#include "support/linux/LargeLibrary.h"
#include "support/linux/Plugin.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace tavrel::bench
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double blockMs = 1000.0 * blockSize / sampleRate;

/** An instance on the large library. A few vocals are full-length stereo phrases, and the rest render in no time. */
struct Studio
{
    static constexpr int numPhrases = 5;

    // Of vocals that the account does not own, so that selecting them starts no download.
    static juce::String phrase (int index) { return test::largeLibraryId (5 * index + 1); }
    static juce::String blip() { return test::largeLibraryId (2); }

    Studio()
    {
        test::writeLargeLibrary (service);
        const auto audio = test::encode (test::sing ({ .seconds = 8.0, .channels = 2 }), sampleRate);

        for (int index = 0; index < numPhrases; ++index)
            test::replaceCachedPreview (phrase (index), audio);

        plugin.emplace (test::PluginOptions { .sampleRate = sampleRate, .backgroundPrefetch = true });
        require (plugin->waitForSync(), "the sync");
        require (test::waitUntil ([this] { return plugin->app.downloadedCounts().saved == 5'000; }), "the survey");
    }

    test::StandIn service { std::vector<standin::Vocal>() };
    std::optional<test::Plugin> plugin;
};

/** Half a minute of App's clock with a window open, in which a phrase's 25 keys are let go and a setting changes. */
double longestTick (test::Plugin& plugin)
{
    struct Window : App::Listener
    {
        explicit Window (App& shown) : app (shown) { app.addListener (this); }
        ~Window() override { app.removeListener (this); }
        void appTick() override { benchmark::DoNotOptimize (app.downloadedCounts()); }
        App& app;
    } window (plugin.app);

    plugin.app.select (Studio::phrase (0), false);
    require (plugin.waitForAllKeys(), "the render");
    plugin.app.select (Studio::blip(), false);
    plugin.process();

    juce::StringArray rowsInView;

    for (int index = 100; index < 118; ++index)
        rowsInView.add (test::largeLibraryId (index));

    plugin.app.setListOrder (rowsInView);
    plugin.app.setReverse (! plugin.app.getState().settings.reverse);

    auto longest = 0.0;

    for (int tick = 0; tick < rounds (1'000); ++tick)
    {
        plugin.advanceClock (33);

        const auto start = threadMilliseconds();
        plugin.app.timerCallback();
        longest = std::max (longest, threadMilliseconds() - start);

        if (tick % 50 == 49)
            test::deliverMessages();
    }

    return longest;
}

void ticks (benchmark::State& state)
{
    Studio studio;
    auto& app = studio.plugin->app;

    for (auto _ : state)
    {
        report ("the longest tick, online", longestTick (*studio.plugin), 4.0, "ms");

        studio.service.stop();
        app.syncCatalog();
        require (test::waitUntil ([&] { return app.isOffline(); }), "going offline");
        report ("the longest tick, offline", longestTick (*studio.plugin), 4.0, "ms");
    }
}

/** From before the click to the block in which the stage starts, with a worker that has nothing else to do. */
double clickToSoundMs (test::Plugin& plugin, const juce::String& id)
{
    plugin.app.stop();
    plugin.app.select (Studio::blip(), false);
    require (
        test::waitUntil ([&] { return plugin.app.canExport() && plugin.app.getEngine().getPendingRenders() == 0; }),
        "the render");

    const auto clickMs = juce::Time::getMillisecondCounterHiRes();
    plugin.app.select (id, true);

    require (test::waitUntil ([&] { return plugin.app.getEngine().getStageStartMs() > clickMs; }), "the sound");
    const auto soundMs = plugin.app.getEngine().getStageStartMs();

    require (plugin.waitForClip(), "the clip");
    return soundMs - clickMs;
}

void clickToSound (benchmark::State& state)
{
    Studio studio;
    auto& plugin = *studio.plugin;

    const std::jthread soundCard (
        [&plugin] (const std::stop_token& stop)
        {
            const std::chrono::duration<double, std::milli> period (blockMs);

            for (auto next = std::chrono::steady_clock::now() + period; ! stop.stop_requested(); next += period)
            {
                plugin.process (blockSize);
                std::this_thread::sleep_until (next);
            }
        });

    for (auto _ : state)
    {
        std::vector<double> unrenderedShares;
        std::vector<double> renderedMs;

        for (int index = 0; index < rounds (Studio::numPhrases); ++index)
        {
            const auto id = Studio::phrase (index);
            const auto& vocal = *plugin.app.getLibrary().find (id);

            // A beat a tone higher, or the untransposed render would not need the stretcher.
            plugin.app.setKey (Key { pitchClassOf (vocal.key->pc + 2), vocal.key->mode });

            const auto decodeAndRender = [&]
            { renderClip (*SourceAudio::load (plugin.app.bestFile (vocal)), { .semitones = 2 }, sampleRate); };

            // The two sides back to back, each with a worker that has nothing else to do.
            clickToSoundMs (plugin, Studio::blip());
            const auto bareMs = millisecondsOf (decodeAndRender);
            unrenderedShares.push_back (clickToSoundMs (plugin, id) / bareMs);

            renderedMs.push_back (clickToSoundMs (plugin, id));
        }

        // The median, because the best round is merely the click that fell just before a block.
        report ("click to sound, vocal pre-rendered", medianOf (renderedMs) / blockMs, 2.0, "blocks");
        report ("click to sound, file cached but not rendered, against one decode and render",
                medianOf (unrenderedShares), 1.3);
    }
}
} // namespace

BENCHMARK (ticks)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (clickToSound)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace tavrel::bench
