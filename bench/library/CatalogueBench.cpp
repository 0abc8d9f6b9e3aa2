/*
 * Measures listing, loading and lookup at the sizes of a large library. Each benchmark prepares
 * its own files before anything is timed, and `require` checks that the work gave the expected
 * result, so that a step that quietly did nothing cannot pass as a fast one. Some figures have a
 * budget in milliseconds, and others are ratios against a smaller or simpler job, which depend
 * less on the speed of the machine.
 */
#include "library/store/RendersIndex.h"
#include "platform/Folders.h"
#include "platform/Json.h"
#include "platform/WholeFile.h"
#include "support/Budget.h"
#include "support/JsonDocuments.h"
#include "support/Wait.h"
#include "support/linux/LargeLibrary.h"
#include "support/linux/Plugin.h"

#include <benchmark/benchmark.h>

namespace tavrel::bench
{
namespace
{
/** What the list asks for when it rebuilds its rows, with the dearest of several search texts. */
double listMilliseconds (int numVocals)
{
    test::StandIn service (std::vector<standin::Vocal> {});
    test::writeLargeLibrary (service, numVocals);

    test::Plugin plugin;
    require (plugin.waitForSync(), "the sync");
    require (test::waitUntil ([&] { return plugin.app.downloadedCounts().saved == numVocals; }), "the survey");
    require (plugin.account.isSignedIn(), "the sign-in");

    plugin.app.setKey (Key { 3, KeyMode::minor });
    const auto& library = plugin.app.getLibrary();
    // The largest of the three texts' figures, each of which is itself the best of 200 runs.
    auto dearest = 0.0;

    for (const auto* text : { "e", "minor", "lantern" })
    {
        plugin.app.setSearch (text);
        // A text that few vocals match would leave little to list and flatter the figure. More
        // than 500 of 5,000 must pass, or more than 50 of 500.
        require (library.count (ListTab::all) > numVocals / 10, "the search");

        const auto listing = [&]
        {
            benchmark::DoNotOptimize (library.sections (ListTab::all));
            benchmark::DoNotOptimize (library.count (ListTab::all));
            benchmark::DoNotOptimize (library.count (ListTab::all, true));
        };

        // Processor time, because the small library's figure is short enough for one preemption to double it.
        dearest = std::max (dearest, bestOf (200, [&] { return threadMillisecondsOf (listing); }));
    }

    return dearest;
}

void listRows (benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto large = listMilliseconds (5'000);
        report ("sections and two counts of 5,000 vocals, with a key and a search text", large, 8.0, "ms");
        // Ten times the vocals may cost up to fifteen times as much. That leaves room for slightly
        // more than linear growth, while quadratic growth would come to about 100.
        report ("the same against 500 vocals", large / listMilliseconds (500), 15.0);
    }
}

void loadCatalogue (benchmark::State& state)
{
    test::StandIn service (std::vector<standin::Vocal> {});
    test::writeLargeLibrary (service);

    const auto file = dataFolder().getChildFile ("catalog.json");
    const auto text = *readWholeFile (file);

    // Parses text that is already in memory, whereas `load` also goes to the file and fills a
    // Library. The ratio of 1.3 therefore leaves 30 % of the parsing time for all of that.
    const auto parse = [&] { benchmark::DoNotOptimize (parseJson ({ text.begin(), text.getSize() })); };
    const auto load = [&]
    {
        Library library;
        require (CatalogFile (file).load (library) && library.getVocals().size() == 5'000, "the load");
    };

    for (auto _ : state)
    {
        // medianRatioOf hands back only the ratio, so the first callback also keeps its fastest
        // round here for the counter.
        auto loadMs = std::numeric_limits<double>::max();

        const auto ratio = medianRatioOf (
            15,
            [&]
            {
                const auto roundMs = millisecondsOf (load);
                loadMs = std::min (loadMs, roundMs);
                return roundMs;
            },
            [&] { return millisecondsOf (parse); });

        state.counters["load ms"] = loadMs;
        report ("loading catalog.json, against parsing its JSON alone", ratio, 1.3);
    }
}
/** The file that a sync of a catalogue larger than any reply's budget leaves, which the next start must read whole. */
void loadTheFileOfALargeSync (benchmark::State& state)
{
    constexpr int numVocals = 50'000;
    // A name of its own, so that the catalog.json of the other benchmarks is left alone.
    const auto file = dataFolder().getChildFile ("large-catalog.json");

    {
        // The inner scope destroys the synced library before the loads are timed, and only the
        // file carries over.
        Library synced;
        require (synced.merge (parseJson (test::catalogueOf (numVocals))) == numVocals, "the sync");
        require (CatalogFile (file).save (synced), "the save");
    }

    for (auto _ : state)
    {
        const auto milliseconds = bestMillisecondsOf (
            3,
            [&]
            {
                Library library;
                require (CatalogFile (file).load (library) && library.getVocals().size() == numVocals, "the load");
            });
        report ("loading catalog.json of " + std::to_string (file.getSize() / 1'000'000)
                    + " MB after a sync of 50,000 vocals",
                milliseconds, 3000.0, "ms");
    }

    file.deleteFile();
}

/** What a drag of a render that was exported before asks of an index of 20,000 renders, on the message thread. */
void findAnExportedRender (benchmark::State& state)
{
    const auto folder = dataFolder().getChildFile ("Renders");
    const auto exported = folder.getChildFile ("Exported.wav");
    require (folder.createDirectory() && exported.replaceWithText ("RIFF"), "the export");

    JsonMembers entries;

    // Each name is the index in hexadecimal, padded to 32 digits: 19,999 becomes 28 zeros and then
    // 4e1f. The names are all distinct, but the entries share one path, so a single exported file
    // serves the whole index.
    for (int i = 0; i < 20'000; ++i)
        entries.push_back ({ juce::String::toHexString (i).paddedLeft ('0', 32), exported.getFullPathName() });

    const auto indexFile = dataFolder().getChildFile ("renders-index.json");
    require (writeJsonFile (indexFile, entries), "the index");

    for (auto _ : state)
    {
        const auto milliseconds = bestMillisecondsOf (
            5,
            [&]
            {
                // Built anew in each round, so that whatever it costs to open the index is part of
                // the figure. The entry sought is the last one, which a search from the front
                // would reach only after 19,999 others.
                const RendersIndex index (indexFile);
                require (index.findOrName (entries.back().name, folder, "Exported").reused, "the render");
            });
        report ("finding an exported render in an index of 20,000", milliseconds, 50.0, "ms");
    }
}
} // namespace

// One iteration each, because the functions repeat their work themselves and pick the best or the
// median.
BENCHMARK (listRows)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (loadTheFileOfALargeSync)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (loadCatalogue)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (findAnExportedRender)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace tavrel::bench
