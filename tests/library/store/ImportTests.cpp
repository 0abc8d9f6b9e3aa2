/*
 * Imports small generated recordings into the sandbox's Mine folder and checks the vocals, the
 * copies and the report that come back. Paths are first expanded into a list of files, with
 * folders searched and unsuitable entries counted, and then each file is read and copied under a
 * free name. Some tests call the expansion alone, which shows what is decided before any audio is
 * read. The last one covers how a key is found from a vocal's name and its file name.
 */
#include "library/store/Import.h"
#include "platform/WholeFile.h"
#include "support/Sandbox.h"
#include "support/Sound.h"

#include <gmock/gmock.h>

#include <thread>

namespace tavrel::test
{
namespace
{
// The format doesn't follow from the path, so a caller that wants AIFF or FLAC data has to pass it
// as well.
juce::File writeTake (const juce::String& path, double seconds = 0.25, AudioFormat format = AudioFormat::wav)
{
    return writeVowel (scratch (path), { .seconds = seconds, .sampleRate = 8000.0 }, format);
}

int filesInMine()
{
    return scratch ("Mine").getNumberOfChildFiles (juce::File::findFiles);
}
} // namespace

TEST (Import, DescribesARecordingAndCopiesItUnderAFreeName)
{
    // The same source given twice must yield two vocals, each with its own id and copy.
    const auto source = writeTake (utf8 ("Sœur_🎤 F#m.WAV"));
    const auto [vocals, report] = importFiles ({ source, source, writeTake ("@#.wav") }, scratch ("Mine"));
    ASSERT_EQ (vocals.size(), 3u);

    const auto& vocal = vocals[0];
    EXPECT_TRUE (vocal.mine && vocal.id.matchesWildcard ("mine-" + juce::String::repeatedString ("?", 12), false));
    EXPECT_EQ (vocal.name, utf8 ("Sœur 🎤 F#m"));
    // Has to come from the source's name: the copy's name loses the hash and would read as F
    // minor.
    EXPECT_EQ (vocal.key, parseKey ("F#m"));
    EXPECT_EQ (vocal.keyOrigin, KeyOrigin::name);
    EXPECT_DOUBLE_EQ (vocal.duration, 0.25);
    EXPECT_EQ (vocal.peaks.size(), 200u);
    EXPECT_TRUE (juce::File (vocal.localPath).hasIdenticalContentTo (source));

    EXPECT_NE (vocals[1].id, vocal.id);
    EXPECT_EQ (juce::File (vocals[1].localPath), scratch (utf8 ("Mine/Sœur_🎤 Fm 2.WAV")));
    EXPECT_EQ (juce::File (vocals[2].localPath), scratch ("Mine/My vocal.wav"));
    EXPECT_EQ (report.added[1].id, vocals[1].id);
    EXPECT_EQ (report.added[2].keySource, KeyOrigin::none);
}

TEST (Import, SortsAMixedFolderIntoAddedAndSkipped)
{
    writeTake ("drop/B.AIFF", 0.25, AudioFormat::aiff);
    // Slightly over 30 seconds is still accepted, while the 31 seconds of long.wav are not.
    writeTake ("drop/a.wav", 30.04);
    writeTake ("drop/inner/c.flac", 0.25, AudioFormat::flac);
    writeTake ("drop/long.wav", 31.0);
    writeTake ("drop/.hidden.wav");
    writeWholeFile (scratch ("drop/corrupt.mp3"), "not audio");
    writeWholeFile (scratch ("drop/notes.txt"), "not counted unless it is named");

    // take.ogg holds WAV data and is refused for its extension. It is counted because it is named
    // directly, unlike notes.txt, which was only found in the folder.
    const auto result =
        importFiles ({ scratch ("drop"), scratch ("missing.wav"), writeTake ("take.ogg") }, scratch ("Mine"));

    EXPECT_THAT (result.vocals,
                 testing::ElementsAre (testing::Field (&Vocal::name, "a"), testing::Field (&Vocal::name, "B"),
                                       testing::Field (&Vocal::name, "c")));
    EXPECT_EQ (result.report.summary(), "Added 3. Skipped 1 longer than 30 seconds, 1 that couldn't be read and "
                                        "1 that isn't WAV, AIFF, MP3 or FLAC.");
    EXPECT_EQ (filesInMine(), 3);
}

TEST (Import, TakesFiveHundredFilesAtATime)
{
    // Makes 503 empty files, numbered with four digits so that name order is number order. The
    // first 500 end at 1499 and three are left over.
    for (auto number = 1000; number < 1503; ++number)
        scratch ("drop/" + juce::String (number) + ".wav").create();

    // Starts with a count, to show that expansion adds to a report and doesn't reset it.
    ImportReport report { .wrongType = 2 };
    EXPECT_EQ (expandPaths ({ scratch ("drop") }, report).getLast(), scratch ("drop/1499.wav"));
    EXPECT_EQ (report.summary(),
               "Nothing added. Skipped 2 that aren't WAV, AIFF, MP3 or FLAC and 3 over the 500 at a time.");
    EXPECT_EQ (ImportReport().summary(), "Nothing added.");
}

TEST (Import, ImportsRunningAtOnceNeverShareAFile)
{
    constexpr auto importers = 4, copies = 10;
    const auto mine = scratch ("Mine");

    {
        // The threads join when this vector goes out of scope, so the files are counted after
        // every import has ended.
        std::vector<std::jthread> threads;

        for (auto index = 0; index < importers; ++index)
        {
            juce::Array<juce::File> sources;
            // All importers compete for the name take.wav, but their takes last 0.1 to 0.4
            // seconds, so a copy overwritten by another importer would differ from its source.
            sources.insertMultiple (0, writeTake (juce::String (index) + "/take.wav", 0.1 * (index + 1)), copies);

            threads.emplace_back (
                [=]
                {
                    for (const auto& vocal : importFiles (sources, mine).vocals)
                        EXPECT_TRUE (juce::File (vocal.localPath).hasIdenticalContentTo (sources[0]));
                });
        }
    }

    EXPECT_EQ (filesInMine(), importers * copies);
}

TEST (Import, StopsWhenAsked)
{
    const auto source = writeTake ("drop/take.wav");
    // The first copy makes the condition true, so the second source is never imported.
    EXPECT_EQ (importFiles ({ source, source }, scratch ("Mine"), [] { return filesInMine() > 0; }).vocals.size(), 1u);

    ImportReport report;
    EXPECT_TRUE (expandPaths ({ scratch ("drop") }, report, [] { return true; }).isEmpty());
}

TEST (Import, AKeyIsLookedForInTheNameThatTheUserGaveAndThenInTheFileName)
{
    // The copy of "Hook F# MINOR.wav" is "Hook F MINOR.wav", since a file name may hold no hash.
    auto imported = importFiles ({ writeTake ("Hook F# MINOR.wav") }, scratch ("Mine")).vocals.at (0);
    EXPECT_EQ (juce::File (imported.localPath).getFileName(), "Hook F MINOR.wav");
    // Without a stored key the names must supply it. The vocal's name still has F#, and it goes
    // before the file name, which would give F minor.
    imported.key.reset();
    EXPECT_EQ (keyFromNames (imported), parseKey ("F#m"));

    Vocal vocal { .name = "Hook in D minor", .localPath = scratch ("take Gm.wav").getFullPathName() };
    EXPECT_EQ (keyFromNames (vocal), parseKey ("Dm"));

    vocal.name = "Hook";
    EXPECT_EQ (keyFromNames (vocal), parseKey ("Gm"));
}
} // namespace tavrel::test
