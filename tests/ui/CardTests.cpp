#include "library/App.h"
#include "platform/Folders.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/Wait.h"
#include "support/linux/Desktop.h"
#include "support/linux/Editor.h"
#include "ui/MainView.h"
#include "ui/sheets/AddedPanel.h"
#include "ui/widgets/Segmented.h"

namespace tavrel::test
{
namespace
{
using namespace ui;

// The desktop is made before the first test's fixture and goes after the last one's, so it
// outlives every editor that is shown on it. The service and the plugin are made anew for each
// test.
class Cards : public EditorTest
{
protected:
    static void SetUpTestSuite() { desktop.emplace(); }
    static void TearDownTestSuite() { desktop.reset(); }

    void pressEscape() { window().pressKey (juce::KeyPress::escapeKey); }

    // Optional, so that it is made when the suite starts and not while the program's statics are
    // being initialised.
    static inline std::optional<Desktop> desktop;
};

TEST_F (Cards, ClosingTheSignInCardEndsTheSignInAtOnceWhateverItWaitsFor)
{
    struct Wait
    {
        const char* what;
        const char* heldPath;

        /** The browser opens only with a code. */
        int pagesSoFar;
    };

    // The rounds share one plugin, so its opened pages add up: the first round opens one, the
    // second another, and the third is held before it has a code and leaves the count at 2.
    const Wait waits[] = { { "between two polls", nullptr, 1 },
                           { "on a poll", standin::paths::token, 2 },
                           { "on the code", standin::paths::device, 2 } };

    for (const auto& wait : waits)
    {
        SCOPED_TRACE (wait.what);

        // Has to be in place before the click, which starts the requests. One use is enough for
        // this round and leaves nothing behind for the next.
        if (wait.heldPath != nullptr)
            service.addFault (wait.heldPath, { .delivery = standin::Fault::Delivery::stallBeforeHeaders, .times = 1 });

        click ("Sign in");
        ASSERT_EQ (currentSheet(), SheetName::signIn);
        // The page count and the held request together show that the sign-in has reached the point
        // the row names. Escape pressed earlier would test some other wait.
        ASSERT_TRUE (waitUntil (
            [&]
            {
                return plugin->openedUrls.size() == wait.pagesSoFar
                       && service.getNumStalled() == (wait.heldPath != nullptr ? 1 : 0);
            }));

        pressEscape();
        // Checked without waiting, while the request may still be held: closing the card must not
        // depend on an answer.
        EXPECT_EQ (account().getState(), Account::State::signedOut);

        // The user presses Connect too late, and whatever was held arrives.
        for (const auto& code : service.getPendingCodes())
            service.approve (code);

        service.releaseStalls();
        ASSERT_TRUE (waitForNoSheet());
        ASSERT_TRUE (waitUntil ([this] { return service.getNumStalled() == 0; }));
        // Gives the released answers time to be handled. Without it, the checks below could pass
        // before a late approval had any effect.
        tick (3);

        EXPECT_EQ (account().getState(), Account::State::signedOut);
        EXPECT_FALSE (dataFolder().getChildFile ("credentials.dat").existsAsFile());
        EXPECT_EQ (plugin->openedUrls.size(), wait.pagesSoFar);
    }
}

TEST_F (Cards, AFailedSignInSaysWhyAndTriesAgainUntilItCloses)
{
    // One failure only, so the first attempt ends in the error and "Try again" gets through.
    service.addFault (standin::paths::device, { .status = 500, .times = 1 });
    click ("Sign in");
    ASSERT_TRUE (waitUntil ([this] { return card().getSubtitle()[0] == "Couldn't reach Tavrel."; }));
    EXPECT_FALSE (isShown ("Open the page again"));

    window().click (test::get (card(), "Try again"));
    ASSERT_TRUE (waitUntil ([this] { return account().getLink().getUserCode().isNotEmpty(); }));
    EXPECT_EQ (card().getSubtitle()[0], "Your browser has opened Tavrel.");
    EXPECT_FALSE (isShown ("Try again"));

    ASSERT_TRUE (service.approve (account().getLink().getUserCode()));
    // The card closes by itself once the approval is noticed, so both are awaited together.
    EXPECT_TRUE (waitUntil ([this] { return account().isSignedIn() && ! currentSheet(); }));
}

TEST_F (Cards, TheSignInCardOfASignedInAccountStartsNothingAndStays)
{
    ASSERT_TRUE (plugin->signIn (service));
    // Signing in went through the device link itself, so the test compares with this count and not
    // with zero.
    const auto devices = service.getRequests (standin::paths::device).size();

    get<MainView>().showSheet (SheetName::signIn, {});
    tick (3);
    EXPECT_EQ (currentSheet(), SheetName::signIn);
    EXPECT_TRUE (account().isSignedIn());
    EXPECT_EQ (service.getRequests (standin::paths::device).size(), devices);
}

TEST_F (Cards, TheSettingsCardSignsOutInPlaceAndLeadsToTheSignIn)
{
    service.buyCredits (5);
    ASSERT_TRUE (plugin->signIn (service));
    click ("Settings");
    // Needs no wait, because signIn returns after the profile, and with it the balance, has
    // arrived.
    EXPECT_EQ (card().getSubtitle()[0], utf8 ("Signed in \u00b7 5 credits"));

    window().click (test::get (card(), "Your account"));
    // The count of 1 relies on signIn leaving no page of its own in openedUrls.
    EXPECT_TRUE (waitUntil ([this] { return plugin->openedUrls.size() == 1; }));

    // Comes after the account page was opened, since signing out removes that button from the
    // card.
    window().click (test::get (card(), "Sign out on this computer"));
    EXPECT_FALSE (account().isSignedIn());
    EXPECT_EQ (currentSheet(), SheetName::settings);
    EXPECT_EQ (card().getSubtitle()[0], "Not signed in. Previews are free.");
    EXPECT_FALSE (isShown ("Your account"));

    window().click (test::get (card(), "Sign in to download vocals"));
    EXPECT_TRUE (waitUntil ([this] { return currentSheet() == SheetName::signIn; }));
    EXPECT_EQ (account().getState(), Account::State::linking);
}

TEST_F (Cards, TheKeyCardSetsTheKeyAtOnceFromItsKeysAndTheArrows)
{
    click ("Set your key");
    EXPECT_EQ (test::get<Segmented> (card()).getSelected(), 1) << "Minor";
    EXPECT_TRUE (std::ranges::none_of (findAll<Keycap> (card()), &Keycap::isLit));
    EXPECT_FALSE (isShown ("No key: one plain A to Z list, nothing is moved"));

    // Each press starts from the key the one before it left. With no key yet and Minor selected,
    // right gives Db, as if from C. Left returns to C and then wraps round to B, and right wraps
    // back to C. Up and down change the mode and keep the note.
    const std::pair<int, const char*> presses[] = {
        { juce::KeyPress::rightKey, "Db minor" }, { juce::KeyPress::leftKey, "C minor" },
        { juce::KeyPress::leftKey, "B minor" },   { juce::KeyPress::rightKey, "C minor" },
        { juce::KeyPress::upKey, "C major" },     { juce::KeyPress::downKey, "C minor" }
    };

    for (const auto& [key, expected] : presses)
    {
        EXPECT_TRUE (window().pressKey (key));
        EXPECT_EQ (keyName (*app().getState().key), expected);
    }

    EXPECT_TRUE (test::get<Keycap> (card(), "C").isLit());
    auto& modes = test::get<Segmented> (card());
    // Segment 0 is Major. The mode chosen here has to hold for the note that is clicked next,
    // which gives Gb major.
    window().click ({ modes, modes.getSegmentBounds (0).getCentre() });
    window().click (test::get (card(), "Gb"));
    EXPECT_EQ (keyName (*app().getState().key), "Gb major");

    // Unlike the choices before it, this one also closes the card.
    window().click (get ("No key: one plain A to Z list, nothing is moved"));
    EXPECT_FALSE (app().getState().key);
    EXPECT_FALSE (currentSheet());
}

TEST_F (Cards, TheSpendCardChangesTheSettingOnlyWithTheDownload)
{
    service.buyCredits (2);
    ASSERT_TRUE (plugin->signIn (service));

    // The box is ticked in both rounds. "Not now" must drop the tick, so the setting is still true
    // when the second round begins, and the download must store it.
    const std::pair<const char*, bool> answers[] = { { "Not now", true }, { "Download for 1 credit", false } };

    for (const auto& [answer, stillAsks] : answers)
    {
        get<MainView>().showSheet (SheetName::spend, "a-minor");
        window().click (test::get (card(), "Don't ask again"));
        window().click (test::get (card(), answer));
        ASSERT_TRUE (waitForNoSheet());
        EXPECT_EQ (app().getSettings().askBeforeSpending, stillAsks) << answer;
    }

    EXPECT_TRUE (waitUntil ([this] { return app().isOwned ("a-minor"); }));
    // Of the two credits one is left, so "Not now" spent nothing.
    EXPECT_EQ (service.getBalance(), 1);
}

TEST_F (Cards, ACardThatWentLeavesItsMenuChooserAndRequestsHarmless)
{
    // A menu: the card is replaced under it.
    const auto take = [] (const char* name) { return writeVowel (scratch (name), { .seconds = 0.4 }); };
    ASSERT_TRUE (window().dropFiles (editor(), { take ("Take.wav"), take ("Other.wav") }));
    ASSERT_TRUE (waitUntil ([this] { return currentSheet() == SheetName::added; }));

    auto& added = test::get<AddedPanel::List> (card());
    window().click ({ added, added.getKeyButtonBounds (0).getCentre().toFloat() });
    ASSERT_FALSE (menuItems().empty());

    get<MainView>().showSheet (SheetName::about, {});
    // The menu was opened from the first recording's key button, but its card is no longer there
    // when the choice is made.
    chooseFromMenu ("A minor");

    // Lets the choice be delivered first. A key on either recording would mean that it had still
    // reached the library.
    deliverMessages();
    for (const auto& entry : app().getLastImport().added)
        EXPECT_FALSE (app().getLibrary().find (entry.id)->key) << entry.name;

    // A chooser: the card closes while it is open.
    pressEscape();
    ASSERT_TRUE (waitForNoSheet());
    const auto before = app().saveFolder();
    click ("Settings");
    window().click (test::get (card(), "Change"));
    tick (2);
    pressEscape();
    ASSERT_TRUE (waitForNoSheet());

    // Answers a chooser whose card has already closed. The ticks that follow give a surviving one
    // time to act on it.
    Desktop::answerChooser (scratch ("Elsewhere").getFullPathName());
    tick (10);
    EXPECT_EQ (app().saveFolder(), before);
    // The answer is still lying there, so no chooser picked it up.
    EXPECT_TRUE (
        juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("chooser-answer").existsAsFile())
        << "The chooser outlived its card";

    // A request: the credits card asks for the page to pay on, and closes before the answer.
    service.buyCredits (1);
    ASSERT_TRUE (plugin->signIn (service));
    service.addFault (standin::paths::handoff, { .delivery = standin::Fault::Delivery::stallBeforeHeaders });
    // The label is the balance, which is 1 because of the single credit bought above.
    click ("1 credit");
    window().pressKey (juce::KeyPress::returnKey);
    ASSERT_TRUE (waitUntil ([this] { return service.getNumStalled() == 1; }));
    pressEscape();
    ASSERT_TRUE (waitForNoSheet());

    // The page still opens, since the user asked for it, but nothing else comes of the card.
    service.clearFaults();
    // The faults are cleared first, so that a request made after the release is not held in its
    // turn.
    service.releaseStalls();
    EXPECT_TRUE (waitUntil ([this] { return plugin->openedUrls.size() == 1; }));
    tick (3);
    EXPECT_FALSE (currentSheet());
}
} // namespace
} // namespace tavrel::test
