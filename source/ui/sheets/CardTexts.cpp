/*
 * Turns the state of sign-in, credits, previews, folders and imports into the sentences that the
 * cards show. The functions keep no state and draw nothing: what they need comes in as arguments,
 * and text goes back as a string, or as a list with one string for each line. The helpers at the
 * top choose a sentence from counts or flags, while their callers decide whether that sentence is
 * needed. One function returns an import entry instead, with its name and key brought up to date.
 */
#include "ui/sheets/CardTexts.h"

#include "library/model/Duration.h"
#include "service/StatusWords.h"
#include "ui/CreditsText.h"
#include "ui/KeyText.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
struct SignInLines
{
    const char* errorWord;
    const char* first;
    const char* second;
};

constexpr SignInLines signInLines[] = {
    { "", "Your browser has opened Tavrel.", "Check this code matches, then press Connect." },
    { statusWord::deviceLimit, "This account already has three computers.",
      "Remove one on your account page, then try again." },
    { statusWord::expired, "That code expired.", "Codes last ten minutes. Get a fresh one." },
    { statusWord::network, "Couldn't reach Tavrel.", "Check your connection, then try again." },
};

constexpr int foldersShown = 3;

juce::String accountLine (bool signedIn, std::optional<int> balance)
{
    if (! signedIn)
        return "Not signed in. Previews are free.";

    return "Signed in" + (balance ? dotSeparator() + creditsText (*balance) : juce::String());
}

juce::String offlineLine (DownloadedCounts previews)
{
    // Tested with >= so that a count of saved previews above the total still reads as complete,
    // never as "12 of 10".
    if (previews.saved >= previews.total)
        return "Every preview is saved here, so the whole library plays offline.";

    return juce::String (previews.saved) + " of " + juce::String (previews.total)
           + " previews saved for offline. The rest are on their way.";
}

juce::String keysFoundLine (int withKey, int added)
{
    // Comes before the comparison with the total, so that zero keys gets its own sentence. The
    // caller leaves this line out when nothing was added.
    if (withKey == 0)
        return "No keys found. Set them below, or leave them.";

    if (withKey == added)
        return "Each has a key. Change any below.";

    return juce::String (withKey) + " with a key found. Set the rest below, or leave them.";
}
} // namespace

juce::StringArray signInSubtitle (const juce::String& errorWord)
{
    for (const auto& lines : signInLines)
        if (errorWord == lines.errorWord)
            return { lines.first, lines.second };

    // A word that the table lacks ends here, so a new kind of failure still gets a message.
    return { "That didn't work.", "Try again." };
}

juce::StringArray creditsSubtitle (const Vocal* wanted)
{
    return { "One credit downloads one vocal, yours for good.",
             wanted != nullptr ? wanted->displayCode() + " will be waiting. We ask before using a credit."
                               : juce::String ("Top up anytime. Credits never expire.") };
}

juce::String creditsWaitingText (bool forVocal)
{
    return juce::String ("Finish paying in your browser. ")
           + (forVocal ? "We'll ask before using a credit." : "Your credits show up here.");
}

juce::String spendTitle (bool fromCredits)
{
    return fromCredits ? "Your credits are here" : "Download this vocal?";
}

juce::StringArray spendSubtitle (bool fromCredits, int balance)
{
    // Shows the balance after spending one credit: 5 gives 4. A balance of 0 is raised to 1 first,
    // so the text says 0 left and not -1.
    return { fromCredits ? "Use 1 credit on this vocal now?" : "This uses 1 credit. It's yours for good.",
             "You'll have " + creditsText (std::max (1, balance) - 1) + " left." };
}

juce::String vocalDetailText (const Vocal& vocal)
{
    return keyNameOrNoKey (vocal.key) + dotSeparator() + minutesSecondsText (vocal.duration);
}

juce::StringArray settingsSubtitle (bool signedIn, std::optional<int> balance, DownloadedCounts previews)
{
    juce::StringArray lines (accountLine (signedIn, balance));

    if (previews.total > 0)
        lines.add (offlineLine (previews));

    return lines;
}

juce::String folderText (const juce::String& path, const juce::String& homePath, juce::juce_wchar separator)
{
    // With home "/home/me", the path "/home/me/Music/Packs/Dry/Loops" is cut to
    // "/Music/Packs/Dry/Loops", which holds four folders. Joining starts at index 4 - 3 = 1 and
    // shows Packs, Dry and Loops. The home folder itself has no separator after it, so it is not
    // cut.
    const auto separatorText = juce::String::charToString (separator);

    // With the separator, or a neighbour whose name only begins like the home folder's would lose half of its name.
    const auto shown = path.startsWith (homePath + separatorText) ? path.substring (homePath.length()) : path;

    auto folders = juce::StringArray::fromTokens (shown, separatorText, {});
    // The leading separator yields an empty token, which would otherwise count as one of the
    // folders shown.
    folders.removeEmptyStrings (false);

    // A path made of separators alone leaves no folders, and is shown as it is.
    return folders.isEmpty() ? path
                             : folders.joinIntoString (pathSeparator(), std::max (0, folders.size() - foldersShown));
}

juce::String addedTitle (const ImportReport& report)
{
    const auto count = report.added.size();

    if (count == 0)
        return "Nothing added";

    return "Added " + juce::String (count) + (count == 1 ? " recording" : " recordings");
}

juce::StringArray addedSubtitle (const ImportReport& report)
{
    // The title already says what was added: the summary's first sentence would only repeat it.
    const auto reasons = report.summary().fromFirstOccurrenceOf (". ", false, false);
    juce::StringArray lines;

    // The reasons are empty when the summary has no ". " in it, as the search then returns an
    // empty string. The line about missing audio is added only if nothing was imported either.
    if (reasons.isNotEmpty())
        lines.add (reasons);
    else if (report.added.empty())
        lines.add ("There was no audio in what you added.");

    const auto withKey = std::ranges::count_if (report.added, [] (const auto& entry) { return entry.key.has_value(); });

    if (! report.added.empty())
        lines.add (keysFoundLine ((int) withKey, (int) report.added.size()));

    return lines;
}

ImportReport::Entry currentEntry (const ImportReport::Entry& entry, const Vocal* recording)
{
    if (recording == nullptr)
        return entry;

    // Only the id is kept from the import; a rename or a new key since then shows up here.
    return { .id = entry.id, .name = recording->name, .key = recording->key, .keySource = recording->keyOrigin };
}

juce::String keySourceText (const ImportReport::Entry& entry)
{
    return entry.key && entry.keySource == KeyOrigin::name ? "from its name" : "";
}
} // namespace tavrel::ui
