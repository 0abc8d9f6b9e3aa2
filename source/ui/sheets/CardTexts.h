#pragma once

#include "library/app/CacheSurvey.h"
#include "library/store/ImportReport.h"

#include <juce_core/juce_core.h>

/** What the cards say, where it depends on the state of things. */
namespace tavrel::ui
{
/** The word is empty while nothing has failed. */
juce::StringArray signInSubtitle (const juce::String& errorWord);

/** The vocal that the credits are for, or null. */
juce::StringArray creditsSubtitle (const Vocal* wanted);
juce::String creditsWaitingText (bool forVocal);

/** "From credits" is right after the purchase that was made for this vocal. */
juce::String spendTitle (bool fromCredits);
juce::StringArray spendSubtitle (bool fromCredits, int balance);

/** The key and the length. */
juce::String vocalDetailText (const Vocal&);

/** The balance is empty until the account's profile is known. */
juce::StringArray settingsSubtitle (bool signedIn, std::optional<int> balance, DownloadedCounts);

/** The last three folders of the path, leaving out the home folder if the path lies inside it. */
juce::String folderText (const juce::String& path, const juce::String& homePath,
                         juce::juce_wchar separator = juce::File::getSeparatorChar());

juce::String addedTitle (const ImportReport&);
/** What was skipped and why, or that nothing was found, then how many of the added have a key. A line may need
    wrapping. */
juce::StringArray addedSubtitle (const ImportReport&);

/** The entry as the catalogue has it now, or as it was imported when the recording is null. */
ImportReport::Entry currentEntry (const ImportReport::Entry&, const Vocal* recording);

/** Where the key came from. Empty when there is nothing to say. */
juce::String keySourceText (const ImportReport::Entry&);
} // namespace tavrel::ui
