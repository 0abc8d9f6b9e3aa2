/*
 * Decides what the download bar shows and what a press does. downloadFactsOf() takes one snapshot
 * of the app and the account, and the two functions after it work from that snapshot alone. Each
 * holds a table in which the first row that applies wins, so the order of the rows is the logic. A
 * new state needs a place in both tables, or the label and the action may disagree.
 */
#include "ui/views/stage/DownloadState.h"

#include "service/StatusWords.h"
#include "ui/theme/Easing.h"

namespace tavrel::ui
{
namespace
{
// A word that is not listed gives an empty text, and the face then keeps its usual detail, such as
// the price. The words for a blocked account and for missing credits are left to isOnHold() and
// lacksCredits().
juce::String downloadErrorText (const juce::String& word)
{
    if (word == statusWord::network || word == statusWord::server)
        return "Try again";

    if (word == statusWord::notAvailable)
        return "Not available";

    if (word == statusWord::slowDown)
        return "Wait a moment";

    return {};
}

bool isOnHold (const DownloadFacts& facts)
{
    // The error counts even when the profile does not show the block.
    return facts.blocked || facts.errorWord == statusWord::blocked;
}

bool lacksCredits (const DownloadFacts& facts)
{
    // An unknown balance is not a lack of credits. A balance of 0 is, and so is a balance of 3
    // when the error word says that there are no credits.
    return (facts.balance && *facts.balance < 1) || facts.errorWord == statusWord::noCredits;
}
} // namespace

DownloadFacts downloadFactsOf (const App& app, const Account& account)
{
    const auto* vocal = app.getSelected();

    // Without a vocal the first row of either table applies, so the other facts are never weighed.
    if (vocal == nullptr)
        return {};

    const auto& profile = account.getProfile();

    // The balance is handed on only once the profile is known; otherwise a number that nobody has
    // confirmed could read as no credits. The two credit facts concern this vocal alone, so a
    // purchase begun for another one leaves this face as it is.
    return { .vocal = app.vocalState (vocal->id),
             .errorWord = app.errorFor (vocal->id),
             .updateRequired = app.updateRequired(),
             .offline = app.isOffline(),
             .askBeforeSpending = app.getSettings().askBeforeSpending,
             .signedIn = account.isSignedIn(),
             .blocked = profile.blocked,
             .balance = account.isProfileKnown() ? std::optional (profile.balance) : std::nullopt,
             .creditsPending = account.isWaitingForCredits (vocal->id),
             .creditsArrived = app.getSpendWaiting() == vocal->id };
}

DownloadFace downloadFaceFor (const DownloadFacts& facts)
{
    using enum BarMode;
    using enum DownloadFace::Emphasis;

    const auto owned = facts.vocal == VocalState::owned;
    const auto errorText = downloadErrorText (facts.errorWord);

    struct Row
    {
        bool applies;
        DownloadFace face;
    };

    // Every row is built before the search, so each expression must hold for any facts, even with
    // no vocal. An owned vocal with a balance of 0 reads "Download again", because that row comes
    // before the one about credits. With a balance of 3 and a network error, the last row shows
    // "Try again" in place of the price.
    const Row rows[] = {
        { ! facts.vocal, { idle, "Pick a vocal", {}, none, {} } },
        { facts.vocal == VocalState::claiming || facts.vocal == VocalState::downloading,
          { progress, "Downloading", {}, none, "Downloading the full-quality file" } },
        { facts.vocal == VocalState::downloaded, { drag, "Drag to your track", {}, none, "Drag to your track" } },
        { facts.updateRequired,
          { button,
            "Update Tavrel to download",
            {},
            pulse,
            "This version of Tavrel needs an update. Opens the download page" } },
        { facts.offline,
          { button,
            owned ? "Download again needs a connection" : "Download needs a connection",
            {},
            none,
            "You're offline. It comes back by itself" } },
        { owned,
          { button, "Download again", facts.errorWord.isEmpty() ? "free" : errorText, accent,
            "Yours already. Downloading again is free" } },
        { ! facts.signedIn,
          { button, "Sign in to download", {}, accent, "Sign in to download vocals. Previews are free" } },
        { facts.creditsArrived,
          { button, "Keep this vocal", "1 credit", pulse,
            "Your credits are here. Click to use 1 credit on this vocal" } },
        { facts.creditsPending,
          { button, "Waiting for credits", "in your browser", none, "Finish buying credits in your browser" } },
        { isOnHold (facts), { button, "Account on hold", {}, none, "Open your account page" } },
        { lacksCredits (facts), { button, "Get credits to download", {}, accent, "One credit downloads one vocal" } },
        { true,
          { button, "Download", errorText.isEmpty() ? "1 credit" : errorText, accent,
            "Download the full-quality file. It's yours for good" } },
    };

    // The last row always applies, so the search never reaches the end and the result can be read
    // directly.
    return std::ranges::find_if (rows, &Row::applies)->face;
}

DownloadAction downloadActionFor (const DownloadFacts& facts)
{
    using enum DownloadAction;

    struct Row
    {
        bool applies;
        DownloadAction action;
    };

    // Ownership comes before sign-in and credits, so getting a vocal again never asks to spend.
    // For a vocal not owned, with 2 credits and nothing else in the way, the setting decides
    // between asking and keeping at once. There is no row for a running or finished download,
    // since the bar is not a button then.
    const Row rows[] = {
        { ! facts.vocal, none },
        { facts.updateRequired, openUpdatePage },
        { facts.offline, none },
        { facts.vocal == VocalState::owned, keep },
        { ! facts.signedIn, signIn },
        { facts.creditsArrived, askToSpend },
        { isOnHold (facts), openAccountPage },
        { facts.creditsPending || lacksCredits (facts), offerCredits },
        { facts.askBeforeSpending, askToSpend },
        { true, keep },
    };

    return std::ranges::find_if (rows, &Row::applies)->action;
}

float downloadProgressAfter (double elapsedMs)
{
    // After 2000 ms the easing is at its half-way input, 0.5. The factor keeps the last tenth free
    // until the download has really ended.
    return 0.9f * easeOut (elapsedMs / 4000.0);
}
} // namespace tavrel::ui
