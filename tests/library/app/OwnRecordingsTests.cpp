/*
 * Follows the user's own recordings from import through naming, keys, playing and removal, across
 * restarts and between two plugin instances. Files are written to a scratch folder, imported into
 * the app's own folder and then checked through the library, the sound and what is left on disk.
 * Marks and recordings must agree between instances that run at the same time, and removal must
 * touch no file outside the app's folder.
 */
#include "library/app/AppTest.h"

#include "platform/Json.h"

namespace tavrel::test
{
namespace
{
using OwnRecordings = AppTest;
using testing::ElementsAre;

// Sorted, so that the tests can list the names in a fixed order whatever order the library holds
// them in.
std::vector<juce::String> ownNames (const App& app)
{
    std::vector<juce::String> names;

    for (const auto& vocal : app.getLibrary().getVocals())
        if (vocal.mine)
            names.push_back (vocal.name);

    std::ranges::sort (names);
    return names;
}
} // namespace

TEST_F (OwnRecordings, AMixedFolderIsImportedAndItsNamesSurviveARestart)
{
    // Has accents and a character beyond U+FFFF, which takes two units in UTF-16, so a step that
    // handles names as plain ASCII or unit by unit would show up in the library or in the exported
    // file's name.
    const auto accented = utf8 ("Ch\u0153ur d'\u00e9t\u00e9 \U0001F3A4");
    const Vowel phrase { .seconds = 0.4, .sampleRate = 22050.0 };

    writeVowel (scratch ("drop/" + accented + ".flac"), phrase, AudioFormat::flac);
    writeVowel (scratch ("drop/inner/Hook_Am.aiff"), phrase, AudioFormat::aiff);
    // One second over the limit of 30. The low sample rate keeps it to 248,000 samples.
    writeVowel (scratch ("drop/long.wav"), { .seconds = 31.0, .sampleRate = 8000.0 });
    scratch ("drop/corrupt.wav").replaceWithText ("RIFF, and nothing of the sort");
    scratch ("drop/notes.txt").replaceWithText ("Inside a folder, other files are passed over");

    juce::String summary;
    // A folder and a loose file are treated differently: notes.txt inside the folder isn't counted
    // at all, while take.ogg, which was named directly, is reported as the one in an unsupported
    // format.
    app().importInBackground ({ scratch ("drop"), writeVowel (scratch ("take.ogg"), phrase, AudioFormat::ogg) },
                              [&] (const ImportReport& report) { summary = report.summary(); });
    EXPECT_TRUE (app().isImporting());
    ASSERT_TRUE (waitUntil ([&] { return ! app().isImporting(); }));

    EXPECT_EQ (summary, "Added 2. Skipped 1 longer than 30 seconds, 1 that couldn't be read and 1 that isn't WAV, "
                        "AIFF, MP3 or FLAC.");
    const auto added = app().getLastImport().added;
    ASSERT_EQ (added.size(), 2u);

    // With the sources gone, the names, the sound and the export after the restart can only come
    // from what the import stored.
    ASSERT_TRUE (scratch ("drop").deleteRecursively());
    restart();
    EXPECT_THAT (ownNames (app()), ElementsAre (accented, "Hook Am"));
    // The file name Hook_Am gives both the name "Hook Am" and the key: 9 semitones above C is A,
    // and the m makes it minor.
    EXPECT_EQ (app().getLibrary().find (added[1].id)->key, (Key { 9, KeyMode::minor }));

    ASSERT_TRUE (selectAndRender (added[0].id));
    EXPECT_TRUE (sings (plugin->processor, 60, phrase.pitchHz));
    EXPECT_EQ (app().exportForDrag().getFileName(), accented + ".wav");
}

TEST_F (OwnRecordings, KeysComeFromNamesAtStartUnlessTheUserChose)
{
    constexpr double takeHz = 220.0;
    const auto named = plugin->importVowel ("one.wav", takeHz);
    const auto keyless = plugin->importVowel ("two_Am.wav");
    app().renameOwn (named, "  Hook in D major ");
    // Clears the key of the recording by the user's choice. The catalogue vocal in the same list
    // must keep its key, as only own recordings can be changed this way.
    app().setOwnKey ({ keyless, "a-minor" }, std::nullopt);
    app().setKey (cMajor);
    app().select (named, false);

    const auto project = plugin->save();
    restart();
    plugin->restore (project);
    waitForPool();

    EXPECT_EQ (app().getSelected()->name, "Hook in D major");
    EXPECT_EQ (app().getSelected()->keyOrigin, KeyOrigin::name);
    // The name still ends in Am, but the user's choice of no key outlives the restart and isn't
    // overruled by the name.
    EXPECT_EQ (app().getLibrary().find (keyless)->key, std::nullopt);
    EXPECT_NE (app().getLibrary().find ("a-minor")->key, std::nullopt);
    ASSERT_TRUE (plugin->waitForAllKeys());
    // D to C is 2 semitones down, so 220 Hz becomes about 196 Hz. With the key set to B below, the
    // shorter way to C is 1 up, to about 233 Hz, and not 11 down.
    EXPECT_TRUE (sings (plugin->processor, 60, transposed (takeHz, -2)));

    app().setOwnKey ({ named }, Key { 11, KeyMode::major });
    ASSERT_TRUE (plugin->waitForAllKeys());
    EXPECT_TRUE (sings (plugin->processor, 60, transposed (takeHz, 1)));
}

TEST_F (OwnRecordings, RemovingTheSelectedOneSilencesTheStageAndTheKeys)
{
    const auto first = plugin->importVowel ("one.wav");
    const auto second = plugin->importVowel ("two.wav");
    ASSERT_TRUE (selectAndRender (first));
    app().play();
    plugin->process();

    // The list mixes in a catalogue vocal, which has to survive: the library still counts 3 after
    // the restart.
    app().removeOwn ({ first, "a-minor", second });
    plugin->process (1'000);

    EXPECT_EQ (app().getState().vocal, "");
    EXPECT_EQ (firstSound (plugin->hear (60)), -1);
    EXPECT_EQ (mineFolder().getNumberOfChildFiles (juce::File::findFiles), 0);

    restart();
    EXPECT_EQ (app().getLibrary().getVocals().size(), 3u);
}

TEST_F (OwnRecordings, NoEntryCanMakeRemovalDeleteAFileOutsideTheMineFolder)
{
    const auto song = writeVowel (scratch ("song.wav"), { .seconds = 0.1 });

    // Builds a catalogue with one entry that claims to be an own recording and names its file by a
    // path of the test's choosing.
    const auto catalogueOf = [] (const char* id, const juce::String& path)
    {
        const auto entry = jsonObject ({ { "id", id }, { "source", "mine" }, { "local_path", path } });
        return jsonObject ({ { "vocals", juce::Array<juce::var> { entry } } });
    };

    service.addFault (
        paths::catalog,
        { .status = 200, .body = toJsonLine (catalogueOf ("sent", song.getFullPathName())).toStdString() });
    app().syncCatalog();
    ASSERT_TRUE (plugin->waitForSync());

    ASSERT_NE (app().getLibrary().find ("sent"), nullptr);
    // An entry that came from the server is listed, but its path isn't taken up, so there is no
    // local file to play or to delete.
    EXPECT_FALSE (app().hasLocalAudio ("sent"));
    app().removeOwn ({ "sent" });

    // The second path begins with the app's own folder and climbs out of it through "..", so a
    // comparison of the leading text alone would take it for a file inside.
    for (const auto& path : { song.getFullPathName(), mineFolder().getFullPathName() + "/../../scratch/song.wav" })
    {
        plugin.reset();
        ASSERT_TRUE (writeJsonFile (dataFolder().getChildFile ("catalog.json"), catalogueOf ("stored", path)));
        restart();
        // Shows that the stored path does lead to the song. Otherwise the file would survive the
        // removal merely because it was never found.
        ASSERT_TRUE (app().hasLocalAudio ("stored"));

        app().removeOwn ({ "stored" });
        EXPECT_EQ (app().getLibrary().find ("stored"), nullptr);
        EXPECT_TRUE (song.existsAsFile()) << path;
    }
}

TEST_F (OwnRecordings, TwoInstancesShareMarksAndLoseNoRecording)
{
    const auto renamed = plugin->importVowel ("old name.wav");
    const auto removed = plugin->importVowel ("removed.wav");

    {
        Plugin other;
        // The other instance holds the recording that this one is about to remove, so the removal
        // has to empty a stage that isn't its own.
        other.app.select (removed, false);
        ASSERT_TRUE (other.waitForAllKeys());

        app().toggleFavourite ("a-minor");
        other.app.setUsed ("c-major", true);
        EXPECT_TRUE (other.app.isFavourite ("a-minor"));
        EXPECT_TRUE (app().isUsed ("c-major"));

        app().renameOwn (renamed, "new name");
        app().removeOwn ({ removed });
        // Each instance imports while the other is alive. If one saved its own view of the library
        // over the other's, a recording would be missing from the three names after the restart.
        plugin->importVowel ("first's.wav");
        other.importVowel ("second's.wav");

        EXPECT_EQ (other.app.getState().vocal, "");
        EXPECT_EQ (firstSound (other.hear (60)), -1);
    }

    ASSERT_TRUE (reviseVocal ("d-major", 240.0));
    restart();
    EXPECT_THAT (ownNames (app()), ElementsAre ("first's", "new name", "second's"));
    EXPECT_TRUE (app().isFavourite ("a-minor"));
}
} // namespace tavrel::test
