#pragma once

#include "library/App.h"
#include "ui/widgets/DownloadBar.h"

/** What the stage's download bar says and does. */
namespace tavrel::ui
{
/** All that the bar depends on. */
struct DownloadFacts
{
    /** None when no vocal is selected. */
    std::optional<VocalState> vocal;
    juce::String errorWord;

    bool updateRequired = false;
    bool offline = false;
    bool askBeforeSpending = false;

    bool signedIn = false;
    bool blocked = false;

    /** None while the profile is not known. */
    std::optional<int> balance;

    /** Both are about credits that the user went to buy for this vocal. */
    bool creditsPending = false;
    bool creditsArrived = false;
};

DownloadFacts downloadFactsOf (const App&, const Account&);

struct DownloadFace
{
    enum class Emphasis
    {
        none,
        accent,
        pulse
    };

    BarMode mode = BarMode::idle;
    juce::String label;
    juce::String detail;
    Emphasis emphasis = Emphasis::none;
    juce::String tooltip;
};

DownloadFace downloadFaceFor (const DownloadFacts&);

enum class DownloadAction
{
    none,
    openUpdatePage,
    openAccountPage,
    signIn,
    offerCredits,
    askToSpend,
    keep
};

/** For a press while the bar is a button. */
DownloadAction downloadActionFor (const DownloadFacts&);

/** The service does not tell how far a download is, so the bar eases to nine tenths and waits there. */
float downloadProgressAfter (double elapsedMs);
} // namespace tavrel::ui
