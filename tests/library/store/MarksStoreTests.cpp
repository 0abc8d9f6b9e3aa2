/*
 * Exercises the store of a user's marks, kept in state.json: what is saved, when listeners are
 * told, and how changes made to the file from outside are taken in. A Counter registered as
 * listener counts announcements, and a second store opened on the same path shows what reached the
 * disk. Outside changes are imitated by writing the file directly.
 */
#include "library/store/MarksStore.h"
#include "platform/Json.h"
#include "platform/WholeFile.h"
#include "support/Sandbox.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
struct Counter : MarksStore::Listener
{
    void marksChanged() override { ++changes; }
    int changes = 0;
};

void writeAsAnotherProcess (const juce::String& json)
{
    writeWholeFile (scratch ("state.json"), json);
    // Sets the time to about 17 minutes after the start of 1970, which can't coincide with that of
    // a file written during the test.
    scratch ("state.json").setLastModificationTime (juce::Time (1'000'000));
}
} // namespace

TEST (MarksStore, IsSharedAndSavesAndAnnouncesOnlyRealChanges)
{
    Counter counter;
    const auto store = MarksStore::forPath (scratch ("state.json"));
    // Registers through a second call, so the counter sees changes made through store only if both
    // calls return the same object.
    MarksStore::forPath (scratch ("state.json"))->addListener (&counter);

    // An empty id and values that are already set change nothing, so no file may appear.
    store->toggleFavourite ({});
    store->setHideDownloaded (false);
    store->setSourceFilter (SourceFilter::both);
    EXPECT_FALSE (store->setUsed ("a", false));
    EXPECT_FALSE (scratch ("state.json").exists());

    for (const auto* id : { "c", "b", "a", "b" })
        store->toggleFavourite (id);

    store->markHeard ("h");
    store->markHeard ("h");
    EXPECT_TRUE (store->setUsed ("u", true));
    EXPECT_FALSE (store->setUsed ("u", true));
    store->setHideDownloaded (true);
    store->setSourceFilter (SourceFilter::own);

    // Four toggles, since b goes on and off again, then one each for heard, used, hiding and the
    // filter; the repeated calls add none.
    EXPECT_EQ (counter.changes, 8);
    EXPECT_EQ (
        toJsonLine (readJsonFile (scratch ("state.json"))),
        R"({"favourites": ["a", "c"], "heard": ["h"], "used": ["u"], "hide_downloaded": true, "source_filter": 2})");
    EXPECT_EQ (MarksStore (scratch ("state.json")).getMarks(), store->getMarks());
}

TEST (MarksStore, FollowsTheFile)
{
    Counter counter;
    MarksStore store (scratch ("state.json"), 5);
    store.addListener (&counter);

    // Unusable parts are handled one by one: the number gives no favourites, the empty id is
    // dropped, and 7 is read as the own filter.
    writeAsAnotherProcess (R"({"favourites": 3, "used": ["", "u"], "source_filter": 7})");
    ASSERT_TRUE (waitUntil ([&] { return counter.changes == 1; }));
    EXPECT_EQ (store.getMarks(), (Marks { .used = { "u" }, .sourceFilter = SourceFilter::own }));

    scratch ("state.json").deleteFile();
    ASSERT_TRUE (waitUntil ([&] { return counter.changes == 2; }));
    EXPECT_EQ (store.getMarks(), Marks());
}

TEST (MarksStore, AChangeKeepsWhatAnotherProcessJustMarked)
{
    MarksStore store (scratch ("state.json"));
    writeAsAnotherProcess (R"({"favourites": ["theirs"]})");
    // The store was opened before that write, so it has to take in the file's marks before saving
    // its own.
    store.markHeard ("ours");

    EXPECT_EQ (MarksStore (scratch ("state.json")).getMarks(), (Marks { { "theirs" }, { "ours" } }));
}
} // namespace tavrel::test
