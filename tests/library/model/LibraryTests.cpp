/*
 * Checks how vocals are read and written as JSON, and how the library merges replies, groups,
 * orders, filters and searches them. Most library cases start from smallLibrary, change a key,
 * mark, search or vocal, and compare listOf, which turns the sections into one line of ids. Since
 * listOf also compares the row count with Library::count, each list checked is a check of the
 * count too. The ids in an expected string are in display order, so a change of sorting shows up
 * in many tests at once.
 */
#include "library/model/Library.h"
#include "platform/Json.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <clocale>

namespace tavrel::test
{
namespace
{
// Four catalogue vocals with numbers and three own recordings without. The numbers are out of step
// with both the load order and the names, so that an expected order can tell these apart. A key
// without a mode is major.
Library smallLibrary()
{
    Library library;
    library.load (parseJson (R"({"catalog_version": "v1", "vocals": [
        {"id": "a", "name": "Amber", "catalog_number": 1, "key": {"pc": 9, "mode": "minor"}},
        {"id": "c", "name": "Cedar 7", "catalog_number": 2, "key": {"pc": 0}},
        {"id": "d", "name": "Dune", "catalog_number": 7, "key": {"pc": 2}},
        {"id": "g", "name": "Glow", "catalog_number": 4, "key": {"pc": 6}},
        {"id": "x", "name": "zed tvl 7", "source": "mine", "key": {"pc": 1}},
        {"id": "y", "name": "alto", "source": "mine", "key": {"pc": 3}},
        {"id": "z", "name": "Bass", "source": "mine", "key": {"pc": 9}}]})"));
    return library;
}

/** The locale of the whole process, as a host may set it, for as long as this lives. */
class ScopedLocale
{
public:
    // A locale that is not installed makes setlocale return null and leaves the current one in
    // place, so callers must look at isSet before relying on it.
    explicit ScopedLocale (const char* name) : isSet (std::setlocale (LC_ALL, name) != nullptr) {}
    ~ScopedLocale() { std::setlocale (LC_ALL, previous.c_str()); }

private:
    // Must stay declared above isSet: members are initialised in order of declaration, and isSet
    // is what switches the locale. The other way round, the destructor would put back the new
    // locale. The name is copied into a string because a later setlocale call may overwrite the
    // buffer it points to.
    const std::string previous = std::setlocale (LC_ALL, nullptr);

public:
    const bool isSet;
};

/** Such as "Fits C major: c a | Other keys: g". */
juce::String listOf (const Library& library, ListTab tab = ListTab::all)
{
    juce::StringArray sections;
    auto rows = 0;

    for (const auto& section : library.sections (tab))
    {
        // A section without a title adds no colon, and the trim below then removes the space in
        // front of its first id.
        auto text = section.title.isEmpty() ? juce::String() : section.title + ":";

        for (const auto& row : section.rows)
            text << " " << row.vocal->id;

        rows += static_cast<int> (section.rows.size());
        sections.add (text.trim());
    }

    // Runs for every list a test asks for, so the count has to follow the same filters as the
    // sections.
    EXPECT_EQ (library.count (tab), rows);
    return sections.joinIntoString (" | ");
}
} // namespace

TEST (Vocal, KeepsItsStoredForm)
{
    // The first form fills every field. The second is the form of an empty vocal: key, local_path
    // and key_origin are left out altogether, while hook_start, new_at, catalog_number and code
    // are written as null.
    const char* forms[] = {
        R"({"id": "v", "name": "N", "key": {"pc": 3, "mode": "minor"}, "bpm": 92.5, "is_loop": true, "duration": 7.25, )"
        R"("voice": "group", "has_preview": true, "updated_at": "u", "source": "mine", "local_path": "p", )"
        R"("hook_start": 1.5, "new_at": "n", "key_origin": "manual", "catalog_number": 12, "code": "C", )"
        R"("peaks": [0.5, 1.0]})",
        R"({"id": "", "name": "", "bpm": 0.0, "is_loop": false, "duration": 0.0, "voice": "solo", "has_preview": false, )"
        R"("updated_at": "", "source": "tavrel", "hook_start": null, "new_at": null, "catalog_number": null, )"
        R"("code": null, "peaks": []})"
    };

    // The text must match exactly, so the order of the properties and the way numbers are written
    // are part of what is kept.
    for (const auto* form : forms)
        EXPECT_EQ (toJsonLine (Vocal::fromVar (parseJson (form)).toVar()), form);

    // Something that is no object at all reads as an empty vocal.
    EXPECT_EQ (toJsonLine (Vocal::fromVar (7).toVar()), forms[1]);
}

TEST (Vocal, MakesSenseOfOddValues)
{
    // Words such as mine and minor must match in case, or the default is taken. A catalogue number
    // of 0 gives way to the one in the code, so " tvl-7 " yields 7, but a number held as text is
    // not used. The other way round, 42 is padded to TVL-0042 and 12345 keeps its five digits. A
    // pitch class of 12 is out of range and drops the key, which then prints as null.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        { R"({"source": "Mine"})", "source", R"("tavrel")" },
        { R"({"hook_start": -2})", "hook_start", "0.0" },
        { R"({"hook_start": "3"})", "hook_start", "null" },
        { R"({"catalog_number": 0, "code": " tvl-7 "})", "catalog_number", "7" },
        { R"({"catalog_number": "5", "code": "X-7"})", "catalog_number", "null" },
        { R"({"code": "TVL-99999999999999999999"})", "catalog_number", "null" },
        { R"({"catalog_number": 42})", "code", R"("TVL-0042")" },
        { R"({"catalog_number": 12345})", "code", R"("TVL-12345")" },
        { R"({"key": {"pc": 12, "mode": "minor"}})", "key", "null" },
        { R"({"key": {"pc": 3, "mode": "Minor"}})", "key", R"({"pc": 3, "mode": "major"})" },
        { R"({"name": ["list"]})", "name", R"("")" }
    };

    for (const auto& [json, property, expected] : cases)
        EXPECT_EQ (toJsonLine (Vocal::fromVar (parseJson (json)).toVar()[property]), expected) << json;
}

TEST (Library, MergeReplacesAddsAndDeletes)
{
    auto library = smallLibrary();
    const auto revision = library.getRevision();

    // Neither a vocal without an id nor the deletion of an unknown id counts as a change, and a
    // version that is empty or no string leaves the old one. The revision must stay put as well.
    for (const auto* version : { R"("")", "[]", R"({"v": 2})", "2" })
        EXPECT_EQ (library.merge (parseJson (R"({"vocals": [{"name": "no id"}], "deleted": ["?"], "catalog_version": )"
                                             + std::string (version) + "}")),
                   0);

    EXPECT_EQ (library.getCatalogVersion(), "v1");
    EXPECT_EQ (library.getRevision(), revision);

    // One replaced, one added and one deleted make 3; naming "a" twice in the deletions counts
    // once.
    EXPECT_EQ (library.merge (parseJson (R"({"vocals": [{"id": "d", "name": "Dusk"}, {"id": "n", "name": "New"}],
                                             "deleted": ["a", "a"], "catalog_version": "v2"})")),
               3);
    EXPECT_EQ (library.getCatalogVersion(), "v2");
    EXPECT_GT (library.getRevision(), revision);
    EXPECT_EQ (library.find ("a"), nullptr);
    // A replaced vocal keeps its place: with "a" gone, "c" is at 0 and "d" at 1. A new one goes to
    // the end. The pointer that find returns points into getVocals itself.
    EXPECT_EQ (library.find ("d"), &library.getVocals()[1]);
    EXPECT_EQ (library.find ("d")->name, "Dusk");
    EXPECT_EQ (library.find ("n"), &library.getVocals().back());
}

TEST (Library, AReplyHasNoSayOverOwnRecordings)
{
    auto library = smallLibrary();
    const auto reply = parseJson (R"({"vocals": [{"id": "evil", "source": "mine", "local_path": "/etc/passwd"},
                                                 {"id": "x", "name": "Impostor"}], "deleted": ["y"]})");
    // Merged twice, so that the second pass meets the vocals the first one left behind and must
    // not add them again.
    library.merge (reply);
    library.merge (reply);

    // A merged vocal belongs to the catalogue whatever source it states, and its local path is
    // dropped.
    EXPECT_FALSE (library.find ("evil")->mine);
    EXPECT_EQ (library.find ("evil")->localPath, "");
    EXPECT_NE (library.find ("y"), nullptr);
    // The seven from before, plus "evil" and a catalogue vocal that shares the id "x" with an own
    // recording.
    EXPECT_EQ (library.getVocals().size(), 9u);

    // Only the catalogue's "x" is deleted; the own recording of that id is still found under its
    // old name.
    EXPECT_EQ (library.merge (parseJson (R"({"deleted": ["x"]})")), 1);
    EXPECT_EQ (library.find ("x")->name, "zed tvl 7");
}

TEST (Library, GroupsByFitAndOrdersByNumberThenFitThenName)
{
    auto library = smallLibrary();
    // Without a project key there is one untitled section: catalogue numbers from high to low, 7 4
    // 2 1, then the own recordings by name, where alto comes before Bass although its letter is
    // lower case.
    EXPECT_EQ (listOf (library), "d g c a y z x");

    library.setKey (parseKey ("C"));
    // Among the moved ones "d" leads because it has a number. Then the shorter shift goes first:
    // "x" moves by 1, "y" and "z" by 3 each, and their names settle the tie.
    EXPECT_EQ (listOf (library), "Fits C major: c a | Moved a little to fit: d x y z | Other keys: g");
    EXPECT_EQ (library.sections (ListTab::all)[1].rows[0].fit, (KeyFit { FitKind::moved, -2 }));
    EXPECT_TRUE (library.sections (ListTab::used).empty());

    library.setMarks ({ .used = { "a", "g" } });
    // The used tab is not split by fit even with a key set: "g" fits nothing in C and still stands
    // in front of "a", by number.
    EXPECT_EQ (listOf (library, ListTab::used), "g a");
}

TEST (Library, TabsAndOptionsFilterTheList)
{
    struct Case
    {
        bool hideDownloaded;
        SourceFilter source;
        bool updateRequired;
        const char* allFavouritesDownloadedUsed;
    };

    // A used vocal leaves the all and favourites tabs. The downloaded tab holds own recordings as
    // well as owned vocals, and ignores hideDownloaded. When an update is required, catalogue
    // vocals that are not owned go from every tab, here "d" and "g".
    const Case cases[] = { { false, SourceFilter::both, false, "d c y z x / d c x / c a y z x / g a" },
                           { true, SourceFilter::both, false, "d / d / c a y z x / g a" },
                           { false, SourceFilter::catalogue, false, "d c / d c / c a / g a" },
                           { false, SourceFilter::own, false, "y z x / x / y z x / " },
                           { false, SourceFilter::both, true, "c y z x / c x / c a y z x / a" } };

    auto library = smallLibrary();
    library.setIsOwned ([] (const juce::String& id) { return id == "a" || id == "c"; });

    for (const auto& row : cases)
    {
        library.setMarks ({ { "a", "c", "d", "x" }, {}, { "a", "g" }, row.hideDownloaded, row.source });
        library.setUpdateRequired (row.updateRequired);
        juce::StringArray lists;

        for (const auto tab : { ListTab::all, ListTab::favourites, ListTab::downloaded, ListTab::used })
            lists.add (listOf (library, tab));

        EXPECT_EQ (lists.joinIntoString (" / "), row.allFavouritesDownloadedUsed);
        // With true as its second argument, count passes over hideDownloaded and the source
        // filter: "d c y z x" makes 5 in each row, or 4 once the required update takes "d" away.
        EXPECT_EQ (library.count (ListTab::all, true), row.updateRequired ? 4 : 5);
    }
}

TEST (Library, SearchesNumbersNamesCodesAndKeys)
{
    // A bare 7 is taken as a catalogue number, so it finds "d" but not the vocal named Cedar 7;
    // "x" is found because its name spells out tvl 7. Key names match in part, as "b maj" does in
    // Gb, Eb and Db major, and so do codes, as "l-000" does in TVL-0007.
    const std::pair<const char*, const char*> cases[] = { { "TVL 7", "d x" },   { "7", "d x" },
                                                          { " aMB ", "a" },     { "minor", "a" },
                                                          { "b maj", "g y x" }, { "l-000", "d g c a" },
                                                          { "nothing", "" },    { " ", "d g c a y z x" } };
    auto library = smallLibrary();

    for (const auto& [search, expected] : cases)
    {
        library.setSearch (search);
        EXPECT_EQ (listOf (library), expected) << search;
    }
}

TEST (Library, SearchAndOrderIgnoreCaseAlikeUnderEveryLocale)
{
    // Dotted and dotless i count as the same letter, in either case, while accents still matter.
    // The first row shows the order: i, ç, é, σ, ё. The two istanbul names are equal once case is
    // ignored and come out as they were loaded.
    const std::pair<const char*, const char*> searches[] = {
        { "", "t u i I c a b s y" },
        { "istanbul", "i I" },
        { "ISTANBUL NIGHTS É", "i I" },
        { "ıstanbul nights é", "i I" },
        { "çiçek", "c" },
        { "ÇIÇEK", "c" },
        { "Ia", "t" },
        { "É", "i I a b" },
        { "σοφία", "s" },
        { "ёлка", "y" },
    };
    auto localesSet = 0;

    // A host may set any of these, and the last two are there only where they are installed.
    for (const auto* name : { "C", "C.UTF-8", "tr_TR.UTF-8", "de_DE.UTF-8" })
    {
        const ScopedLocale locale (name);

        if (! locale.isSet)
            continue;

        ++localesSet;
        Library library;
        library.load (parseJson (R"({"vocals": [{"id": "i", "name": "istanbul nights é"},
            {"id": "I", "name": "ISTANBUL NIGHTS É"}, {"id": "c", "name": "ÇİÇEK"}, {"id": "s", "name": "ΣΟΦΊΑ"},
            {"id": "y", "name": "Ёлка"}, {"id": "a", "name": "éa"}, {"id": "b", "name": "Éb"},
            {"id": "t", "name": "ia"}, {"id": "u", "name": "Ib"}]})"));

        for (const auto& [search, expected] : searches)
        {
            library.setSearch (juce::String::fromUTF8 (search));
            EXPECT_EQ (listOf (library), expected) << name << ": " << search;
        }
    }

    // The "C" locale exists on every system, so a count of 0 would mean that nothing had been
    // compared.
    EXPECT_GE (localesSet, 1);
}

TEST (Library, TheListFollowsEveryChange)
{
    auto library = smallLibrary();
    library.setSearch ("dusk");
    EXPECT_EQ (listOf (library), "");

    // The search set above stays in force, so the list has to change through the merge alone.
    library.merge (parseJson (R"({"vocals": [{"id": "d", "name": "Dusk", "catalog_number": 7},
                                             {"id": "n", "name": "Dusky été", "catalog_number": 9}]})"));
    EXPECT_EQ (listOf (library), "n d");

    // Enough renames that the list's copies of the names are packed afresh on the way.
    for (auto round = 0; round < 50; ++round)
    {
        // A copy, so that the vocal in the library only changes through upsertOwn.
        auto renamed = *library.find ("y");
        renamed.name = "Dusk take " + juce::String (round);
        renamed.key = Key { 3, KeyMode::minor };
        library.upsertOwn (renamed);
    }

    // Only the last of the 50 names may be found: "take 49" gives "y", while "take 48" and the
    // first name, alto, give nothing. The new key and the accented name must be searchable too.
    const std::pair<const char*, const char*> searches[] = { { "dusk", "n d y" }, { "take 49", "y" }, { "take 48", "" },
                                                             { "eb minor", "y" }, { "alto", "" },     { "0007", "d" },
                                                             { "été", "n" } };

    for (const auto& [search, expected] : searches)
    {
        library.setSearch (juce::String::fromUTF8 (search));
        EXPECT_EQ (listOf (library), expected) << search;
    }

    library.remove ("d");
    library.setSearch ("dusk");
    // "f" is marked as a favourite before any vocal has that id; the mark must take hold once the
    // merge brings it in.
    library.setMarks ({ .favourites = { "y", "f" }, .used = { "n" } });
    library.merge (parseJson (R"({"vocals": [{"id": "f", "name": "Dusk again"}]})"));
    // "n" is marked as used and so leaves this list, and "d" is removed. "f" and "y" have no
    // number and go by name, Dusk again before Dusk take 49.
    EXPECT_EQ (listOf (library), "f y");
    EXPECT_EQ (listOf (library, ListTab::favourites), "f y");
    EXPECT_EQ (listOf (library, ListTab::used), "n");
}
} // namespace tavrel::test
