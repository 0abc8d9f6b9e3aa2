/*
 * Checks that a download replaces a cached file only when it succeeds. A local server gives
 * prepared replies for the first test, and a file URL stands for an oversized source in the
 * second. Refused downloads return an empty File.
 */
#include "library/store/AudioCache.h"
#include "platform/WholeFile.h"
#include "support/Sandbox.h"
#include "support/linux/StandIn.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tavrel::test
{
TEST (AudioCache, AFailedDownloadLeavesTheEarlierFileAndItsStamp)
{
    constexpr auto earlier = "2024-05-01T00:00:00Z", later = "2024-06-01T00:00:00Z";
    constexpr auto timeoutMs = 60'000;

    StandIn server;
    const AudioCache cache (scratch ("Cache"));
    const auto file = cache.path ("v", CacheKind::full);
    writeWholeFile (file, "earlier audio");
    AudioCache::writeStamp (file, earlier);

    const auto download = [&] (standin::Fault reply)
    {
        reply.body = "later audio";
        // Each prepared reply serves a single request, so it can't affect the next download.
        reply.times = 1;
        server.addFault ("/audio", reply);
        return cache.download ("v", CacheKind::full, server.getBaseUrl() + "/audio", timeoutMs, later);
    };

    EXPECT_EQ (download ({ .status = 404 }), juce::File());
    // The status is 200 but the body ends early, so success can't be judged by the status alone.
    EXPECT_EQ (download ({ .status = 200, .delivery = standin::Fault::Delivery::cutBody }), juce::File());
    EXPECT_EQ (file.loadFileAsString(), "earlier audio");
    EXPECT_EQ (cache.readStamp ("v", CacheKind::full), earlier);
    // The audio and its stamp; a partial download would make a third file.
    EXPECT_EQ (scratch ("Cache").getNumberOfChildFiles (juce::File::findFiles), 2);

    EXPECT_EQ (download ({ .status = 200 }).loadFileAsString(), "later audio");
}

TEST (AudioCache, AnAbsurdlyLargeDownloadIsRefused)
{
    const auto served = scratch ("sparse");
    served.create();
    // Extends the file to one byte over the limit without writing any data.
    std::filesystem::resize_file (served.getFullPathName().toStdString(), AudioCache::maxDownloadBytes + 1);

    const AudioCache cache (scratch ("Cache"));
    EXPECT_EQ (cache.download ("v", CacheKind::preview, juce::URL (served).toString (false), 1000, {}), juce::File());
}
} // namespace tavrel::test
