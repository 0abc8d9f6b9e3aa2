/*
 * Checks the cache of downloaded audio: how stamp times are read, how ids become file names, when
 * a file is stale, and what is trimmed. The download helper writes the content to a local file and
 * lets AudioCache fetch it by URL, so no network is needed. A stamp with the time of the last
 * update is kept beside each audio file, and it decides whether a later download fetches again.
 */
#include "library/store/AudioCache.h"
#include "platform/FileInfo.h"
#include "platform/WholeFile.h"
#include "service/Api.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
constexpr auto may = "2024-05-01T12:30:45Z";
constexpr auto june = "2024-06-01T12:30:45Z";
constexpr auto farFuture = "2100-01-01T00:00:00Z";
constexpr auto preview = CacheKind::preview;
constexpr auto full = CacheKind::full;

juce::File download (const AudioCache& cache, const juce::String& id, CacheKind kind, const juce::String& content,
                     const juce::String& updatedAt = may)
{
    // The same served file is overwritten each time, so the content that comes back tells whether
    // it was fetched anew or taken from the cache.
    writeWholeFile (scratch ("served"), content);
    return cache.download (id, kind, juce::URL (scratch ("served")).toString (false), 1000, updatedAt);
}
} // namespace

TEST (AudioCache, ReadsStampTimesToTheMicrosecond)
{
    constexpr juce::int64 base = 1'714'566'645'000'000;
    // A comma may stand before the fraction, digits past the sixth are cut off, and 14:30 at
    // +02:00 is the same moment as 12:30Z. Failure is -1, because 0 is a real time, the start of
    // 1970.
    const std::pair<const char*, juce::int64> cases[] = { { may, base },
                                                          { " 2024-05-01T12:30:45.5Z ", base + 500'000 },
                                                          { "2024-05-01T14:30:45,123456789+02:00", base + 123'456 },
                                                          { "1970-01-01T00:00:00Z", 0 },
                                                          { "2024-05-01T12:30:45.Z", -1 },
                                                          { "1970-01-0", -1 },
                                                          { "not a time at all", -1 } };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (parseStampTime (text), expected) << text;
}

TEST (AudioCache, EveryIdHasAFileOfItsOwnInTheFolder)
{
    const AudioCache cache (scratch ("Cache"));
    // The two long ids differ only after 200 characters, so a name that was simply cut short would
    // make them share a file.
    const auto longId = juce::String::repeatedString ("x", 200);
    const juce::StringArray ids { "ab",
                                  "a/b",
                                  "a:b",
                                  "a\nb",
                                  "../../ab",
                                  "..\\ab",
                                  "..",
                                  "",
                                  longId + "1",
                                  longId + "2",
                                  juce::String::repeatedString (utf8 ("🎤"), 100) };

    for (const auto& id : ids)
        EXPECT_EQ (download (cache, id, preview, "audio of " + id).getParentDirectory(), scratch ("Cache")) << id;

    // A second loop, run once all the files are written: had two ids shared a file, the later
    // content would show up under the earlier id.
    for (const auto& id : ids)
        EXPECT_EQ (cache.path (id, preview).loadFileAsString(), "audio of " + id);

    EXPECT_TRUE (scratch ("Cache/p_ab.stamp").existsAsFile());
    // Ids of plain characters stay readable in the file name, behind a prefix for the kind.
    EXPECT_EQ (cache.path ("3f2a-V_1.b", full).getFileName(), "f_3f2a-V_1.b.audio");
}

TEST (AudioCache, StalenessGoesByTheStampAndElseByTheFileTime)
{
    const AudioCache cache (scratch ("Cache"));
    // A file that is not there is not stale.
    EXPECT_FALSE (cache.isStale ("v", full, june));
    download (cache, "v", full, "audio");

    // One microsecond is enough to be older. An unreadable stamp counts as stale, while an
    // unreadable update time does not make a file so. With no stamp the file's own time is used:
    // it was written just now, which is later than May 2024 but before the far future.
    const std::tuple<const char*, const char*, bool> cases[] = {
        { may, june, true },      { june, may, false },      { may, "2024-05-01T12:30:45.000001Z", true },
        { "garbage", may, true }, { may, "garbage", false }, { farFuture, farFuture, false },
        { "", farFuture, true },  { "", may, false }
    };

    for (const auto& [stamp, updatedAt, stale] : cases)
    {
        AudioCache::writeStamp (cache.path ("v", full), stamp);
        EXPECT_EQ (cache.isStale ("v", full, updatedAt), stale) << stamp << " against " << updatedAt;
    }

    // The last case above left the file without a stamp, which these lines rely on. A file older
    // than the update cannot take its stamp, and neither can one that does not exist.
    EXPECT_FALSE (cache.adoptStamp ("v", full, farFuture));
    EXPECT_FALSE (cache.adoptStamp ("v", preview, may));
    EXPECT_TRUE (cache.adoptStamp ("v", full, june));
    // The file now has its June stamp, and the refused one must leave it alone.
    EXPECT_FALSE (cache.adoptStamp ("v", full, may));
    EXPECT_EQ (cache.readStamp ("v", full), june);
}

TEST (AudioCache, OnlyAStaleFileIsFetchedAgainAndOnlyASoundDownloadReplacesIt)
{
    const AudioCache cache (scratch ("Cache"));
    download (cache, "v", preview, "first");
    // The update time is unchanged, so the file counts as current and the new content is never
    // fetched.
    EXPECT_EQ (download (cache, "v", preview, "second").loadFileAsString(), "first");

    // An empty body is no sound download, even though the file is stale by now.
    EXPECT_EQ (download (cache, "v", preview, "", june), juce::File());
    Api::cancelAll();
    EXPECT_EQ (download (cache, "v", preview, "cancelled", june), juce::File());
    // The cancel reaches downloads without being handed to them, so it has to be lifted before the
    // next one can succeed.
    Api::clearCancel();
    // Still May after both failures; a stamp moved on to June would make the old audio pass for
    // current.
    EXPECT_EQ (cache.readStamp ("v", preview), may);

    EXPECT_EQ (download (cache, "v", preview, "third", june).loadFileAsString(), "third");
    EXPECT_EQ (cache.readStamp ("v", preview), june);
}

TEST (AudioCache, TrimDropsTheLeastRecentlyUsedFullFilesButNoPreview)
{
    // Room for three files of ten bytes each.
    const AudioCache cache (scratch ("Cache"), 30);
    const auto tenBytes = "0123456789";

    // Access times are set by hand, since downloads made moments apart could not be told apart
    // reliably. The preview gets the oldest time and must stay all the same.
    setAccessTime (download (cache, "preview", preview, tenBytes), juce::Time (1'000'000));
    setAccessTime (download (cache, "replayed", full, tenBytes), juce::Time (2'000'000));
    setAccessTime (download (cache, "idle", full, tenBytes), juce::Time (3'000'000));
    // Nothing is fetched here, but asking for the file counts as a use and makes "idle" the least
    // recently used full file.
    download (cache, "replayed", full, tenBytes);
    // The fourth file brings the total to 40 bytes against a limit of 30, so one full file has to
    // go.
    download (cache, "new", full, tenBytes);

    EXPECT_FALSE (cache.has ("idle", full));
    EXPECT_EQ (cache.readStamp ("idle", full), "");
    EXPECT_TRUE (cache.has ("replayed", full));

    const AudioCache overfull (scratch ("Cache"), 5);
    // Both full files go, which frees 20 bytes. The preview stays although its 10 bytes alone
    // exceed the limit of 5.
    EXPECT_EQ (overfull.trim(), 20);
    EXPECT_TRUE (overfull.has ("preview", preview));
    // A file that was only just downloaded is kept even when it does not fit, or the caller would
    // be handed a path to nothing.
    EXPECT_TRUE (download (overfull, "just bought", full, tenBytes).existsAsFile());
}
} // namespace tavrel::test
