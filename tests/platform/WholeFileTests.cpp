/*
 * Writes and reads real files in a scratch folder to check whole-file replacement, staged files
 * and file times. A write either puts the complete new text in place or reports failure and leaves
 * the old one. Counting the files in the folder shows whether a temporary one stayed behind.
 */
#include "platform/WholeFile.h"

#include "platform/FileInfo.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
TEST (WholeFile, ReplacesTheTargetAndLeavesNothingElse)
{
    // The folder "deeper" is not made here, so the write has to create it.
    const auto file = scratch (utf8 ("new földer")).getChildFile ("deeper/data.json");

    ASSERT_TRUE (writeWholeFile (file, "a longer first text"));
    // The second text is shorter than the first, so writing over the old bytes without replacing
    // the file would leave a tail of them.
    ASSERT_TRUE (writeWholeFile (file, utf8 ("zwölf")));

    EXPECT_EQ (readWholeFile (file).value().toString(), utf8 ("zwölf"));
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST (WholeFile, ReportsATargetThatCannotBeWritten)
{
    const auto folder = scratch ("folder");
    ASSERT_TRUE (writeWholeFile (folder.getChildFile ("kept"), "kept"));

    EXPECT_FALSE (writeWholeFile (juce::File(), "text"));
    EXPECT_FALSE (writeWholeFile (folder, "text"));
    // Here "kept" is a file, so it cannot serve as a folder.
    EXPECT_FALSE (writeWholeFile (folder.getChildFile ("kept/below a file"), "text"));

    EXPECT_EQ (folder.getChildFile ("kept").loadFileAsString(), "kept");
    EXPECT_FALSE (readWholeFile (folder));
    EXPECT_FALSE (readWholeFile (scratch ("missing")));
}

TEST (StagedFile, CreateAsNeverReplacesAndCanBeTriedAgain)
{
    const auto taken = scratch ("take.wav");
    const auto free = scratch ("take 2.wav");
    ASSERT_TRUE (writeWholeFile (taken, "first"));

    {
        // The staged file goes out of scope before the checks, so they see what remains after its
        // clean-up. One object serves both attempts: the refusal at the taken name must leave its
        // bytes ready for the free one.
        StagedFile staged (taken);
        staged.append ("second", 6);
        EXPECT_FALSE (staged.createAs (taken));
        EXPECT_TRUE (staged.createAs (free));
    }

    EXPECT_EQ (taken.loadFileAsString(), "first");
    EXPECT_EQ (free.loadFileAsString(), "second");
}

TEST (FileInfo, KeepsMillisecondsAndSetsTheAccessTimeAlone)
{
    const auto file = scratch ("sound.audio");
    ASSERT_TRUE (writeWholeFile (file, "12345"));
    const auto before = fileInfo (file).value();

    ASSERT_TRUE (setAccessTime (file, juce::Time (1'700'000'000'123)));
    const auto after = fileInfo (file).value();

    EXPECT_EQ (after.size, 5);
    // The 123 at the end would be lost if the time were stored in whole seconds.
    EXPECT_EQ (after.accessedMs, 1'700'000'000'123);
    EXPECT_EQ (after.modifiedMs, before.modifiedMs);
    EXPECT_FALSE (fileInfo (file.getParentDirectory()));
    EXPECT_FALSE (fileInfo (juce::File()));
}
} // namespace tavrel::test
