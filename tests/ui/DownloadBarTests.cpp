#include "support/Wait.h"
#include "support/linux/Editor.h"
#include "ui/views/StagePanel.h"
#include "ui/views/stage/DownloadState.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using namespace ui;
using enum VocalState;

TEST (DownloadStates, TheFirstThatAppliesDecidesTheFaceAndThePress)
{
    using enum BarMode;
    using enum DownloadAction;
    using Emphasis = DownloadFace::Emphasis;

    // One change to the facts and what must come of it. A step without an action makes no claim
    // about the press, which suits the faces that are dragged or that show progress.
    struct Step
    {
        std::function<void (DownloadFacts&)> change;
        BarMode mode;
        const char* texts;
        Emphasis emphasis;
        std::optional<DownloadAction> action;
    };

    // Each step adds to those before it, so each state is shown to win over all that rank below it.
    const Step steps[] = {
        { [] (auto&) {}, button, "Download|1 credit", Emphasis::accent, keep },
        { [] (auto& f) { f.askBeforeSpending = true; }, button, "Download|1 credit", Emphasis::accent, askToSpend },
        { [] (auto& f) { f.balance = 1; }, button, "Download|1 credit", Emphasis::accent, askToSpend },
        { [] (auto& f) { f.balance = 0; }, button, "Get credits to download|", Emphasis::accent, offerCredits },
        { [] (auto& f) { f.blocked = true; }, button, "Account on hold|", Emphasis::none, openAccountPage },
        { [] (auto& f) { f.creditsPending = true; }, button, "Waiting for credits|in your browser", Emphasis::none,
          openAccountPage },
        { [] (auto& f) { f.creditsArrived = true; }, button, "Keep this vocal|1 credit", Emphasis::pulse, askToSpend },
        { [] (auto& f) { f.signedIn = false; }, button, "Sign in to download|", Emphasis::accent, signIn },
        { [] (auto& f) { f.vocal = owned; }, button, "Download again|free", Emphasis::accent, keep },
        { [] (auto& f) { f.offline = true; }, button, "Download again needs a connection|", Emphasis::none, none },
        { [] (auto& f) { f.vocal = previewOnly; }, button, "Download needs a connection|", Emphasis::none, none },
        { [] (auto& f) { f.updateRequired = true; }, button, "Update Tavrel to download|", Emphasis::pulse,
          openUpdatePage },
        { [] (auto& f) { f.vocal = downloaded; }, drag, "Drag to your track|", Emphasis::none },
        { [] (auto& f) { f.vocal = downloading; }, progress, "Downloading|", Emphasis::none },
        { [] (auto& f) { f.vocal = claiming; }, progress, "Downloading|", Emphasis::none },
        { [] (auto& f) { f.vocal.reset(); }, idle, "Pick a vocal|", Emphasis::none, none },
    };

    // The balance is left unset, so the first steps cover a signed-in account whose credits are
    // not known yet: the bar offers the download all the same.
    DownloadFacts facts { .vocal = previewOnly, .signedIn = true };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.texts);
        // The facts are carried over and not reset, so the order of the steps is part of the test.
        // A row moved elsewhere would meet other facts and might expect another face.
        step.change (facts);
        const auto face = downloadFaceFor (facts);

        EXPECT_EQ (face.mode, step.mode);
        EXPECT_EQ (face.label + "|" + face.detail, step.texts);
        EXPECT_EQ (face.emphasis, step.emphasis);
        // A tooltip is wanted in every mode but idle.
        EXPECT_EQ (face.tooltip.isEmpty(), step.mode == idle);
        // Without an expected action the value is compared with itself, so the check passes.
        EXPECT_EQ (downloadActionFor (facts), step.action.value_or (downloadActionFor (facts)));
    }

    // In the steps, pending credits led to the account page, but there the account was already
    // blocked. Here it is not, and a press offers credits even with 5 in hand.
    EXPECT_EQ (downloadActionFor ({ .vocal = previewOnly, .signedIn = true, .balance = 5, .creditsPending = true }),
               offerCredits);
}

TEST (DownloadStates, AFailureShowsInTheTexts)
{
    // Some words change the detail and keep the button, while "no_credits" and "blocked" replace
    // the whole face. An owned vocal that fails with "not_owned" loses its "free".
    const std::tuple<VocalState, const char*, const char*> cases[] = {
        { previewOnly, "network", "Download|Try again" },
        { previewOnly, "server", "Download|Try again" },
        { previewOnly, "not_available", "Download|Not available" },
        { previewOnly, "slow_down", "Download|Wait a moment" },
        { previewOnly, "signed_out", "Download|1 credit" },
        { previewOnly, "no_credits", "Get credits to download|" },
        { previewOnly, "blocked", "Account on hold|" },
        { owned, "network", "Download again|Try again" },
        { owned, "not_owned", "Download again|" },
    };

    for (const auto& [state, word, texts] : cases)
    {
        // The balance of 3 makes sure that "Get credits to download" comes from the error word and
        // not from an empty account.
        const auto face = downloadFaceFor ({ .vocal = state, .errorWord = word, .signedIn = true, .balance = 3 });
        EXPECT_EQ (face.label + "|" + face.detail, texts) << word;
    }
}

// Starts signed out with one vocal selected, so the bar begins at its sign-in face.
class Downloading : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        app().select ("a-minor", false);
    }

    DownloadBar& bar() { return get<DownloadBar>(); }

    [[nodiscard]] bool barComesToRead (const juce::String& texts)
    {
        // Asks for the bar anew at each poll, and compares label and detail together so that a mix
        // of two states does not match.
        return waitUntil ([&] { return bar().getState().label + "|" + bar().getState().detail == texts; });
    }

    // Counts files directly in the save folder. A drag out of the bar writes its export there, so
    // the count tells whether one took place.
    int countExports() { return app().saveFolder().getNumberOfChildFiles (juce::File::findFiles, "*.wav"); }
};

TEST_F (Downloading, LeadsFromSigningInToSpendingACredit)
{
    using Request = std::pair<SheetName, juce::String>;
    std::vector<Request> requests;
    // Replaces the panel's way of opening sheets, so clicks on the bar are recorded and open
    // nothing. The requests at the end must therefore match the three clicks, one for one.
    get<StagePanel>().openSheet = [&] (SheetName name, const juce::String& id) { requests.emplace_back (name, id); };

    window().click (bar());

    ASSERT_TRUE (plugin->signIn (service));
    ASSERT_TRUE (barComesToRead ("Get credits to download|"));
    window().click (bar());

    // Called directly, because the click before it was recorded and opened no card to buy from.
    app().buyCredits ("a-minor");
    ASSERT_TRUE (barComesToRead ("Waiting for credits|in your browser"));

    service.buyCredits (10);
    ASSERT_TRUE (barComesToRead ("Keep this vocal|1 credit"));
    EXPECT_TRUE (bar().isPulsing());
    // This card opened without a click and without passing through the replaced callback, so it is
    // not among the requests.
    EXPECT_EQ (currentSheet(), SheetName::spend);

    // Closes that card first, so that the next click reaches the bar.
    window().pressKey (juce::KeyPress::escapeKey);
    ASSERT_TRUE (waitForNoSheet());
    window().click (bar());

    EXPECT_THAT (requests,
                 testing::ElementsAre (Request { SheetName::signIn, "" }, Request { SheetName::credits, "a-minor" },
                                       Request { SheetName::spend, "a-minor" }));
    // The card was asked for but not confirmed, so all 10 credits remain.
    EXPECT_EQ (service.getBalance(), 10);
}

TEST_F (Downloading, ShowsAFailureThenProgressThenTheHandle)
{
    service.buyCredits (10);
    ASSERT_TRUE (plugin->signIn (service));
    // With no question to answer, a click on the bar goes straight to the claim.
    app().setAskBeforeSpending (false);

    // Fails the claim once, so the second click on the same bar gets through.
    service.addFault (juce::String (standin::paths::vocal) + "a-minor/claim", { .status = 500, .times = 1 });
    window().click (bar());
    ASSERT_TRUE (barComesToRead ("Download|Try again"));

    // Stalls inside the body, which keeps the download under way for as long as the checks on its
    // progress need.
    service.addFault (standin::paths::fullAudio, { .delivery = standin::Fault::Delivery::stallInBody });
    window().click (bar());
    EXPECT_EQ (bar().getState().mode, BarMode::progress);
    EXPECT_TRUE (waitUntil ([&] { return bar().getState().progress > 0.1f && service.getNumStalled() == 1; }));
    // The estimate levels off: 4000 and 60,000 give the same value, about 0.9, so time alone does
    // not fill the bar.
    EXPECT_FLOAT_EQ (downloadProgressAfter (60'000.0), downloadProgressAfter (4000.0));
    EXPECT_NEAR (downloadProgressAfter (4000.0), 0.9f, 0.001f);

    service.releaseStalls();
    EXPECT_TRUE (barComesToRead ("Drag to your track|"));
    // Ten less one: the failed claim cost nothing.
    EXPECT_TRUE (isShown ("9 credits"));

    // A drag before the clip is ready would have to wait for it, and the count right after the
    // drag would still be 0.
    ASSERT_TRUE (plugin->waitForClip());
    // A click without movement must export nothing, while moving 30 pixels writes one file.
    window().click (bar());
    EXPECT_EQ (countExports(), 0);
    window().drag (bar(), { 30, 0 });
    EXPECT_EQ (countExports(), 1);
}

TEST_F (Downloading, ADragWaitsForTheRenderOnlyWhileTheButtonIsHeld)
{
    // Owned before signing in, so the bar reaches its handle without a claim or a credit.
    service.setOwned ("a-minor", true);
    ASSERT_TRUE (plugin->signIn (service));
    ASSERT_TRUE (barComesToRead ("Drag to your track|"));

    // The new pitch needs a new clip. This drag ends before there is one, so the clip must not be
    // exported when it arrives later.
    app().setSemitones (1);
    window().drag (bar(), { 30, 0 });
    ASSERT_TRUE (plugin->waitForClip());
    tick (2);
    EXPECT_EQ (countExports(), 0);

    // Another pitch, so that the clip is out of date once more. This time the button stays down:
    // nothing is written at first, and the file follows when the render is done.
    app().setSemitones (2);
    window().mouseDown ({ bar(), 100, 20 });
    window().mouseDragTo ({ bar(), 130, 20 });
    EXPECT_EQ (countExports(), 0);
    EXPECT_TRUE (waitUntil ([&] { return countExports() == 1; }));
}
} // namespace
} // namespace tavrel::test
