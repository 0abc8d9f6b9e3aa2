/*
 * Puts import and catalogue saving through file system trouble: a full disk, a link cycle, a pipe
 * and an oversized file. A FullDisk object applies for as long as it is in scope, so where it is
 * declared decides which writes fail.
 */
#include "library/store/CatalogFile.h"
#include "library/store/Import.h"
#include "support/FullDisk.h"
#include "support/Sandbox.h"
#include "support/Sound.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>

namespace tavrel::test
{
TEST (Import, ACopyThatFailsHalfWayLeavesNothing)
{
    // Written before the disk fills, so that only the copy can fail.
    const auto source = writeVowel (scratch ("take.wav"));
    const FullDisk disk (1000);

    EXPECT_EQ (importFiles ({ source }, scratch ("Mine")).report.unreadable, 1);
    EXPECT_EQ (scratch ("Mine").getNumberOfChildFiles (juce::File::findFiles), 0);
}

TEST (Import, SurvivesALinkCycleAPipeAndAHugeFile)
{
    const auto huge = writeVowel (scratch ("drop/huge.wav"));
    std::filesystem::resize_file (huge.getFullPathName().toStdString(), 200 * 1024 * 1024 + 1);
    // Opening a pipe for reading normally waits for a writer, so an import that tried it could
    // hang here.
    ASSERT_EQ (mkfifo (scratch ("drop/pipe.wav").getFullPathName().toRawUTF8(), 0600), 0);
    writeVowel (scratch ("drop/inner/take.wav"));
    // The link leads from inner back to drop; following it would find the same files again at ever
    // deeper paths.
    std::filesystem::create_directory_symlink ("..", scratch ("drop/inner/loop").getFullPathName().toStdString());

    EXPECT_EQ (importFiles ({ scratch ("drop") }, scratch ("Mine")).report.summary(),
               "Added 1. Skipped 1 that couldn't be read and 1 over 200 MB.");
}

TEST (CatalogFile, ChangesThatMetAFullDiskGoWithTheNextSave)
{
    CatalogFile file (scratch ("catalog.json"));
    Library library;
    library.upsertOwn ({ .id = "first" });
    ASSERT_TRUE (file.save (library));

    library.remove ("first");
    library.upsertOwn ({ .id = "second" });

    {
        const FullDisk disk (10);
        EXPECT_FALSE (file.save (library));
    }

    // The failed save must leave the earlier catalogue readable.
    EXPECT_THAT (scratch ("catalog.json").loadFileAsString().toStdString(), testing::HasSubstr ("first"));
    ASSERT_TRUE (file.save (library));
    // Reading the file back shows that both the removal and the addition were still pending after
    // the failure and went with the second save.
    ASSERT_TRUE (file.load (library));
    EXPECT_EQ (library.find ("first"), nullptr);
    EXPECT_NE (library.find ("second"), nullptr);
}
} // namespace tavrel::test
