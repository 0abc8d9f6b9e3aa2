/*
 * Runs several catalogue instances against one catalog.json in the sandbox and checks what each
 * ends up holding. An Instance loads the file when constructed and keeps its own Library in
 * memory; its helpers edit that library and then save. A save also brings other instances' changes
 * into the saving library, so the order of construction, edits and saves decides each result. The
 * tests compare libraries through contents(), or look at which recording files remain.
 */
#include "library/store/CatalogFile.h"
#include "library/store/Import.h"
#include "platform/WholeFile.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
struct Instance
{
    Instance() { file.load (library); }

    void save() { ASSERT_TRUE (file.save (library)); }

    void add (const juce::String& id, const juce::File& audio = {})
    {
        library.upsertOwn ({ .id = id, .name = id, .localPath = audio.getFullPathName() });
        save();
    }

    void rename (const juce::String& id, const juce::String& name)
    {
        // The id must already be in this instance's library, since the result of find is
        // dereferenced directly.
        auto vocal = *library.find (id);
        vocal.name = name;
        library.upsertOwn (vocal);
        save();
    }

    void setKey (const juce::String& id, const juce::String& key, KeyOrigin origin = KeyOrigin::manual)
    {
        auto vocal = *library.find (id);
        vocal.key = parseKey (key);
        vocal.keyOrigin = origin;
        library.upsertOwn (vocal);
        save();
    }

    void remove (const juce::String& id)
    {
        // Copied before the removal, because the file's path is still needed afterwards.
        const auto removed = *library.find (id);
        library.remove (id);
        save();
        // Has to follow the save, which merges other instances' vocals into the library; only then
        // does the list show that another vocal uses the same file.
        deleteRecordingFile (removed, library.getVocals(), scratch ("Mine"));
    }

    juce::String contents() const
    {
        juce::StringArray entries;

        for (const auto& vocal : library.getVocals())
            entries.add (vocal.name + (vocal.key ? " in " + keyName (*vocal.key) : ""));

        entries.sort (true);
        return entries.joinIntoString (", ");
    }

    CatalogFile file { scratch ("catalog.json") };
    Library library;
};
} // namespace

TEST (CatalogFile, ASaveKeepsWhatAnotherInstanceDid)
{
    for (const auto* id : { "a", "b", "c", "d" })
        Instance().add (id);

    Instance one, other;
    one.add ("e");
    one.rename ("a", utf8 ("à 🎤"));
    one.setKey ("b", "Dm");
    one.remove ("c");

    // This and the edit of c stay in memory until the rename of b saves them. By then the file has
    // lost c, and that removal beats the late edit.
    other.library.remove ("d");
    other.library.upsertOwn ({ .id = "c", .name = "renamed too late" });
    other.rename ("b", "b2");
    other.setKey ("a", "E");
    other.add ("f");
    one.save();

    for (const auto& contents : { one.contents(), other.contents(), Instance().contents() })
        EXPECT_EQ (contents, utf8 ("b2 in D minor, e, f, à 🎤 in E major"));
}

TEST (CatalogFile, TheLaterEditWinsButAGuessedKeyNeverBeatsAChosenOne)
{
    Instance().add ("a");
    Instance one, other;

    one.rename ("a", "first");
    other.rename ("a", "later");
    one.setKey ("a", "no key");
    // This key is later but comes from a name, so the manual choice of no key stands.
    other.setKey ("a", "Am", KeyOrigin::name);

    EXPECT_EQ (Instance().contents(), "later");
}

TEST (CatalogFile, AMissingOrMalformedFileRemovesNoRecording)
{
    Instance instance;
    instance.add ("a");

    writeWholeFile (scratch ("catalog.json"), R"({"vocals": [)");
    EXPECT_FALSE (instance.file.load (instance.library));
    // The failed load left a in memory, so this save puts it back in place of the broken text.
    instance.save();
    EXPECT_EQ (Instance().contents(), "a");

    scratch ("catalog.json").deleteFile();
    instance.save();
    EXPECT_EQ (Instance().contents(), "a");
}

TEST (CatalogFile, RemovalDeletesOnlyTheRecordingsOwnFileInMine)
{
    const auto take = scratch ("Mine/take.wav"), outside = scratch ("song.wav");
    writeWholeFile (take, "first");
    writeWholeFile (outside, "precious");

    Instance one;
    one.add ("take", take);
    one.add ("outside", outside);
    one.library.upsertOwn ({ .id = "dots", .localPath = scratch ("Mine").getFullPathName() + "/../song.wav" });
    // Loads while take is still listed, so it can later remove that vocal after its path has
    // passed to new take.
    Instance stale;

    for (const auto* id : { "take", "outside", "dots" })
        one.remove (id);

    EXPECT_FALSE (take.exists());
    EXPECT_TRUE (outside.exists());

    writeWholeFile (take, "second");
    one.add ("new take", take);
    stale.remove ("take");
    EXPECT_TRUE (take.exists());
}
} // namespace tavrel::test
