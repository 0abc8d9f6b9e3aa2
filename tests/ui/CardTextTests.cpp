/*
 * Checks the wording of the cards as plain functions from values to text, without a window or a
 * service. Most tests run a table of inputs with the expected lines, joined by "|" so that one
 * string compares both the texts and their number. The rows sit at the edges where the wording
 * changes: none, one or many, known or unknown, signed in or not.
 */
#include "support/Sandbox.h"
#include "ui/sheets/CardTexts.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using namespace ui;
using testing::ElementsAre;

// A missing or an extra line changes the joined string, so it fails the comparison as a wrong word
// would.
juce::String joined (const juce::StringArray& lines)
{
    return lines.joinIntoString ("|");
}

TEST (CardTexts, TheSignInCardSaysWhatWentWrong)
{
    // The empty word stands for a sign-in without an error. "rejected" and "storage" share the
    // general text, while the other words have their own.
    const std::pair<const char*, const char*> cases[] = {
        { "", "Your browser has opened Tavrel.|Check this code matches, then press Connect." },
        { "device_limit",
          "This account already has three computers.|Remove one on your account page, then try again." },
        { "expired", "That code expired.|Codes last ten minutes. Get a fresh one." },
        { "network", "Couldn't reach Tavrel.|Check your connection, then try again." },
        { "rejected", "That didn't work.|Try again." },
        { "storage", "That didn't work.|Try again." },
    };

    for (const auto& [word, lines] : cases)
        EXPECT_EQ (joined (signInSubtitle (word)), lines) << word;
}

TEST (CardTexts, TheSpendCardCountsTheCreditsLeft)
{
    // The line tells the balance after the purchase: 40 gives 39. It stops at zero, so a balance
    // of 0 does not give -1, and a balance of 2 gives the singular "1 credit".
    const std::pair<int, const char*> cases[] = { { 0, "You'll have 0 credits left." },
                                                  { 1, "You'll have 0 credits left." },
                                                  { 2, "You'll have 1 credit left." },
                                                  { 40, "You'll have 39 credits left." } };

    for (const auto& [balance, line] : cases)
        EXPECT_EQ (spendSubtitle (false, balance)[1], line) << balance;

    EXPECT_EQ (spendSubtitle (true, 5)[0], "Use 1 credit on this vocal now?");
    EXPECT_EQ (spendSubtitle (false, 5)[0], "This uses 1 credit. It's yours for good.");
    EXPECT_EQ (creditsWaitingText (true), "Finish paying in your browser. We'll ask before using a credit.");
    EXPECT_EQ (creditsWaitingText (false), "Finish paying in your browser. Your credits show up here.");

    // The seconds are cut to whole ones: 83.4 is one minute and 23 seconds. With no key set, the
    // text says so instead of leaving a gap.
    Vocal vocal { .id = "mine-1", .name = "Take", .duration = 83.4, .mine = true };
    EXPECT_EQ (vocalDetailText (vocal), utf8 ("No key \u00b7 1:23"));
}

TEST (CardTexts, TheSettingsCardTellsOfTheAccountAndTheOfflinePreviews)
{
    // With no previews to count, 0 of 0, the second line is left out altogether.
    EXPECT_EQ (joined (settingsSubtitle (true, 1, { 0, 0 })), utf8 ("Signed in \u00b7 1 credit"));
    // An unknown balance is left out, and is not shown as zero.
    EXPECT_EQ (joined (settingsSubtitle (true, std::nullopt, { 0, 0 })), "Signed in");
    // The balance of 7 is passed on purpose: signed out, it must not appear.
    EXPECT_EQ (joined (settingsSubtitle (false, 7, { 120, 120 })),
               "Not signed in. Previews are free.|Every preview is saved here, so the whole library plays offline.");
    EXPECT_EQ (settingsSubtitle (true, 5, { 119, 120 })[1],
               "119 of 120 previews saved for offline. The rest are on their way.");
}

TEST (CardTexts, TheSaveFolderShowsItsLastThreeFoldersAfterTheHomeFolder)
{
    struct Case
    {
        const char *path, *home;
        juce::juce_wchar separator;
        const char* shown;
    };

    // The home folder is taken off by whole names, so "/home/meg" keeps its "home" although it
    // begins with the letters of "/home/me". After that the last three names remain: a/b/c/d
    // becomes b, c, d. Doubled and trailing separators add no empty names, and a drive's letter
    // counts as a name.
    const Case cases[] = {
        { "/home/me/Documents/Tavrel/Renders", "/home/me", '/', "Documents > Tavrel > Renders" },
        { "/home/me/a/b/c/d", "/home/me", '/', "b > c > d" },
        { "/Music", "/home/me", '/', "Music" },
        { "/mnt/disk/a/b/c", "/home/me", '/', "a > b > c" },
        { "/home/meg/Renders", "/home/me", '/', "home > meg > Renders" },
        { "/mnt//Renders/", "", '/', "mnt > Renders" },
        { "C:\\Users\\me\\Music\\Tavrel", "C:\\Users\\me", '\\', "Music > Tavrel" },
        { "D:\\Renders", "C:\\Users\\me", '\\', "D: > Renders" },
        { "E:\\", "C:\\Users\\me", '\\', "E:" },
    };

    // The table is written with a plain ">", which is replaced here by the character the card
    // shows.
    for (const auto& [path, home, separator, shown] : cases)
        EXPECT_EQ (folderText (path, home, separator), juce::String (shown).replace (">", utf8 ("\u203a"))) << path;
}

TEST (CardTexts, TheAddedCardCountsTheRecordingsAndTheirKeys)
{
    // Builds a report from one key, or none, per recording, with ids from "mine-0" upwards. The
    // two counts are of files that were skipped, so they add nothing to the recordings.
    const auto report = [] (std::vector<std::optional<Key>> keys, int tooLong = 0, int wrongType = 0)
    {
        ImportReport made { .tooLong = tooLong, .wrongType = wrongType };
        for (const auto& key : keys)
            made.added.push_back ({ .id = "mine-" + juce::String (made.added.size()), .name = "Take", .key = key });
        return made;
    };

    const auto minor = parseKey ("Am");

    // What was skipped comes before the line about keys. In the mixed row one of three recordings
    // has a key, so the text counts that one and asks for the rest. With all keys found or none, a
    // sentence without a number takes its place.
    const std::tuple<ImportReport, const char*, const char*> cases[] = {
        { report ({}), "Nothing added", "There was no audio in what you added." },
        { report ({}, 1), "Nothing added", "Skipped 1 longer than 30 seconds." },
        { report ({ minor }), "Added 1 recording", "Each has a key. Change any below." },
        { report ({ minor, std::nullopt, std::nullopt }, 0, 2), "Added 3 recordings",
          "Skipped 2 that aren't WAV, AIFF, MP3 or FLAC.|1 with a key found. Set the rest below, or leave them." },
        { report ({ std::nullopt, std::nullopt }), "Added 2 recordings",
          "No keys found. Set them below, or leave them." },
    };

    for (const auto& [made, title, subtitle] : cases)
    {
        EXPECT_EQ (addedTitle (made), title);
        EXPECT_EQ (addedSubtitle (made).joinIntoString ("|"), subtitle);
    }
}
} // namespace
} // namespace tavrel::test
