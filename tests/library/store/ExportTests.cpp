/*
 * Checks how a rendered clip becomes a file: the name it is given, the digest that identifies it,
 * and the index that maps digests to paths. Most tests go through exportRender, which varies the
 * settings hash, name and folder while sharing one index.json in the sandbox. Equal hashes
 * therefore stand for the same render, and different hashes for different ones. The index is read
 * back, or files are overwritten or deleted between exports, to show when a file is reused and
 * when a new one is made.
 */
#include "library/store/Export.h"
#include "platform/Json.h"
#include "platform/WholeFile.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <juce_cryptography/juce_cryptography.h>

namespace tavrel::test
{
namespace
{
// Two silent channels of 64 samples; the other fields are fixed, so clips differ in nothing but
// the hash.
Clip clipWithHash (int settingsHash)
{
    Clip clip { .buffer { 2, 64 }, .settingsHash = settingsHash, .sourcePath = "source", .sourceStamp = "stamp" };
    clip.buffer.clear();
    return clip;
}

juce::File exportRender (int settingsHash, const juce::String& name = "Take", const juce::String& folder = "Renders")
{
    return exportClip (clipWithHash (settingsHash), { .id = "v", .name = name }, {}, scratch (folder),
                       scratch ("index.json"));
}
} // namespace

TEST (Export, NamesTheVocalTheKeyAndAnUnfittedShift)
{
    // A catalogue number goes before the name, except on an own vocal, and with neither the name
    // is "Tavrel vocal". The shift is added only when fitToKey is off and it isn't zero, so 3
    // gives "+3".
    const std::tuple<Vocal, ProjectState, const char*> cases[] = {
        { { .name = "N", .catalogNumber = 12 }, { .key = parseKey ("Ebm"), .settings { 2 } }, "TVL-0012 - Eb minor" },
        { { .name = " My take " }, { .key = Key(), .settings { 3 }, .fitToKey = false }, "My take - C major +3" },
        { {}, { .settings { -2 }, .fitToKey = false }, "Tavrel vocal -2" },
        { { .name = "Own", .mine = true, .catalogNumber = 5 }, { .fitToKey = false }, "Own" }
    };

    for (const auto& [vocal, state, expected] : cases)
        EXPECT_EQ (dragFileName (vocal, state), expected);
}

TEST (Export, TheRenderKeyKeepsItsStoredForm)
{
    // The key is the first 32 hex digits of the SHA-256, half of its 64.
    const auto digest = [] (const juce::String& text)
    { return juce::SHA256 (text.toUTF8()).toHexString().substring (0, 32); };

    // Keys are stored in index files, so a change to the field order or number format would stop
    // earlier entries from matching. An own vocal's key leaves out the stamp.
    EXPECT_EQ (renderKey ({ .id = "v" }, clipWithHash (-7)), digest ("v|source|-7|44100.0|64|stamp"));
    EXPECT_EQ (renderKey ({ .id = "v", .mine = true }, clipWithHash (-7)), digest ("v|source|-7|44100.0|64"));
}

TEST (Export, EachRenderIsWrittenOncePerFolder)
{
    // An index that can't be parsed must not stop an export.
    writeWholeFile (scratch ("index.json"), "[broken");
    const auto first = exportRender (1);
    EXPECT_EQ (first, scratch ("Renders/Take.wav"));
    EXPECT_EQ (exportRender (2), scratch ("Renders/Take 2.wav"));

    // Changing the content reveals a rewrite: the next export has the same key under another name,
    // and must return this file as it is.
    writeWholeFile (first, "untouched");
    EXPECT_EQ (exportRender (1, "Renamed").loadFileAsString(), "untouched");
    EXPECT_EQ (exportRender (1, "Take", "Elsewhere"), scratch ("Elsewhere/Take.wav"));
}

TEST (Export, ADeletedFilesNameNeverHandsOverAnotherRender)
{
    exportRender (1);
    exportRender (9, "Gone").deleteFile();
    scratch ("Renders/Take.wav").deleteFile();

    // The old entry of render 1 still points at Take.wav, which render 2 now takes. Render 1 must
    // then get a new file instead of the one at its old path.
    EXPECT_EQ (exportRender (2), scratch ("Renders/Take.wav"));
    EXPECT_EQ (exportRender (1), scratch ("Renders/Take 2.wav"));
    // Renders 1 and 2 remain; the entry of render 9 went because its file is gone.
    EXPECT_EQ (readJsonFile (scratch ("index.json")).getDynamicObject()->getProperties().size(), 2);
}

TEST (Export, OddNamesStayInTheFolderAndAFailureIsNotIndexed)
{
    // A plain file where the folder should be makes the export fail.
    writeWholeFile (scratch ("Blocked"), "a file");
    EXPECT_EQ (exportRender (1, "Take", "Blocked"), juce::File());
    EXPECT_FALSE (scratch ("index.json").exists());

    auto settingsHash = 0;

    for (const auto* name : { "../up", "~root", "???", "tab\there" })
        EXPECT_EQ (exportRender (++settingsHash, name).getParentDirectory(), scratch ("Renders")) << name;

    EXPECT_TRUE (scratch ("Renders/Tavrel vocal.wav").existsAsFile());
}
TEST (Export, AnIndexOfAnySizeKeepsEveryEntry)
{
    // Every render exported into a folder where its file still lies has its entry, however many they are.
    const auto earlier = scratch ("Renders/Earlier.wav");
    writeWholeFile (earlier, "earlier");
    JsonMembers entries;

    // Names are as long as real keys: 255 becomes "ff" after 30 zeros. All of them point at a file
    // that exists, so no entry counts as stale.
    for (int i = 0; i < 20'000; ++i)
        entries.push_back ({ juce::String::toHexString (i).paddedLeft ('0', 32), earlier.getFullPathName() });

    ASSERT_TRUE (writeJsonFile (scratch ("index.json"), entries));

    for (const auto& [settingsHash, name] : { std::pair (1, "Take.wav"), { 2, "Take 2.wav" }, { 3, "Take 3.wav" } })
        EXPECT_EQ (exportRender (settingsHash), scratch ("Renders").getChildFile (name));

    const auto kept = readJsonMembersFile (scratch ("index.json"));
    // The three new entries are appended, so the earlier ones keep places 0 to 19,999.
    ASSERT_EQ (kept.size(), 20'003u);
    EXPECT_EQ (kept.front().name, entries.front().name);
    EXPECT_EQ (kept[19'999].value, juce::var (earlier.getFullPathName()));
    EXPECT_EQ (kept.back().value, juce::var (scratch ("Renders/Take 3.wav").getFullPathName()));

    // Each export is found again, and its file is not written twice.
    writeWholeFile (scratch ("Renders/Take 2.wav"), "untouched");
    EXPECT_EQ (exportRender (2).loadFileAsString(), "untouched");
    EXPECT_EQ (readJsonMembersFile (scratch ("index.json")).size(), 20'003u);
}

TEST (Export, TheIndexKeepsItsLayout)
{
    const JsonMembers entries { { "a", "x" }, { "b", "y" } };
    EXPECT_EQ (toJsonText (entries), toJsonText (jsonObject ({ { "a", "x" }, { "b", "y" } })));
    EXPECT_EQ (toJsonText (entries), "{\r\n  \"a\": \"x\",\r\n  \"b\": \"y\"\r\n}");

    // A name that comes again keeps its first place and takes the last value; an empty one is left out.
    const auto read = parseJsonMembers (R"({"a": 1, "": 2, "b": 3, "a": 4})");
    ASSERT_EQ (read.size(), 2u);
    EXPECT_EQ (read[0].name, "a");
    EXPECT_EQ (read[0].value, juce::var (4));
    EXPECT_TRUE (parseJsonMembers ("[1]").empty());
}
} // namespace tavrel::test
