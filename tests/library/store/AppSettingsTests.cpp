/*
 * Checks that settings survive broken files, that several instances can share one file, and that
 * the folder for saved audio can be resolved. Each instance reads settings.json in the scratch
 * folder through loadSettings and keeps its own copy of the values until it saves.
 */
#include "library/store/AppSettings.h"
#include "platform/Folders.h"
#include "platform/Json.h"
#include "platform/WholeFile.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
AppSettings loadSettings()
{
    AppSettings settings (scratch ("settings.json"));
    settings.load();
    return settings;
}
} // namespace

TEST (AppSettings, WhatIsMissingOrMalformedIsADefault)
{
    // Each setting falls back by itself, so a file with one valid entry changes just that one. The
    // fraction of a millisecond is cut off, not rounded.
    const std::pair<const char*, SettingValues> cases[] = {
        { "{ broken", {} },
        { "[1]", {} },
        { R"({"ask_before_spending": false})", { .askBeforeSpending = false } },
        { R"({"update_checked_ms": 1700000000000.9})", { .updateCheckedMs = 1'700'000'000'000 } }
    };

    for (const auto& [json, expected] : cases)
    {
        writeWholeFile (scratch ("settings.json"), json);
        EXPECT_EQ (SettingValues (loadSettings()), expected) << json;
    }

    // Without a file to write to, save reports failure.
    EXPECT_FALSE (AppSettings (juce::File()).save());
}

TEST (AppSettings, InstancesKeepEachOthersChanges)
{
    // Both are loaded before either saves, so each holds values that the other is about to make
    // outdated.
    auto one = loadSettings(), other = loadSettings();

    one.saveFolder = "folder";
    one.askBeforeSpending = false;
    one.dismissedVersion = "1.1";
    ASSERT_TRUE (one.save());

    other.updateCheckedMs = 1'700'000'000'000;
    other.latestVersion = "1.2";
    other.latestUrl = "latest";
    other.updateRequiredFor = "1.0";
    other.updateRequiredUrl = "required";
    ASSERT_TRUE (other.save());
    // Saving again without a change, and then saving the first instance, must not write back
    // outdated copies: save may only put in what its own instance changed.
    ASSERT_TRUE (other.save());
    ASSERT_TRUE (one.save());

    EXPECT_EQ (toJsonLine (readJsonFile (scratch ("settings.json"))),
               R"({"save_folder": "folder", "ask_before_spending": false, "update_checked_ms": 1700000000000, )"
               R"("latest_version": "1.2", "latest_url": "latest", "dismissed_version": "1.1", )"
               R"("update_required_for": "1.0", "update_required_url": "required"})");
}

TEST (AppSettings, TheSaveFolderIsMadeOrFallsBackToTheDefault)
{
    auto settings = loadSettings();

    settings.chooseSaveFolder (scratch ("new").getChildFile ("deep").getFullPathName());
    EXPECT_EQ (settings.resolveSaveFolder(), scratch ("new/deep"));
    EXPECT_TRUE (scratch ("new/deep").isDirectory());

    // A plain file has the chosen path, so no folder can be made there and the default takes over.
    writeWholeFile (scratch ("file"), "in the way");
    settings.chooseSaveFolder (scratch ("file").getFullPathName());
    EXPECT_EQ (settings.resolveSaveFolder(), defaultRendersFolder());

    settings.chooseSaveFolder (defaultRendersFolder().getFullPathName());
    // The default is stored as an empty text rather than as its path.
    EXPECT_EQ (settings.saveFolder, "");
    EXPECT_EQ (settings.resolveSaveFolder(), defaultRendersFolder());
}
} // namespace tavrel::test
