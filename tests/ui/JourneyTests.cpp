#include "library/App.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/Wait.h"
#include "support/linux/Desktop.h"
#include "support/linux/Editor.h"
#include "ui/sheets/AddedPanel.h"
#include "ui/views/StagePanel.h"
#include "ui/views/library/VocalList.h"
#include "ui/widgets/DownloadBar.h"
#include "ui/widgets/Segmented.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using namespace ui;
using testing::ElementsAre;

/** A user's way through the window, from a first start. The test is also their browser and their file chooser. */
class Journey : public EditorTest
{
protected:
    // The suite's tests share one desktop. The optional lets it be made when the suite starts and
    // destroyed when it ends, not with the program's other static objects.
    static void SetUpTestSuite() { desktop.emplace(); }
    static void TearDownTestSuite() { desktop.reset(); }

    VocalList& list() { return get<VocalList>(); }

    /** Where the row of the vocal is in view. */
    Spot rowOf (const juce::String& id, int x = 200)
    {
        // Only a row in view can be clicked, so a vocal that is scrolled away throws, and the test
        // fails with its id in the message.
        for (const auto& row : list().getRowsInView())
            if (row.vocalId == id && row.kind == RowKind::vocal)
                return { list(), x, row.bounds.getCentreY() };

        throw std::runtime_error ("No row of " + id.toStdString() + " is in view");
    }

    DownloadBar& bar() { return get<DownloadBar>(); }

    // Label and detail are compared as one text, so "Sign in to download|" asks for an empty
    // detail too.
    [[nodiscard]] bool barComesToRead (const juce::String& texts)
    {
        return waitUntil ([&] { return bar().getState().label + "|" + bar().getState().detail == texts; });
    }

    /** Waits for the address that Tavrel gave the browser last. */
    juce::String nextPage (int pagesBefore)
    {
        // The number of pages opened before a step is also the index of the page it opens: 0 for
        // the sign-in page and 1 for the credits page.
        EXPECT_TRUE (waitUntil ([&] { return plugin->openedUrls.size() > pagesBefore; }));
        return plugin->openedUrls[pagesBefore];
    }

    void clickInCard (const juce::String& text) { window().click (test::get (card(), text)); }

    void chooseSegment (const juce::String& tooltip, int item)
    {
        auto& segments = test::get<Segmented> (card(), tooltip);
        window().click ({ segments, segments.getSegmentBounds (item).getCentre() });
    }

    // Counts what reached the service, so a claim sent twice shows even if the balance is right.
    juce::String claimsOf (const juce::String& id)
    {
        return juce::String (service.getRequests (juce::String (standin::paths::vocal) + id + "/claim").size());
    }

    juce::File recording (const juce::String& name, double pitchHz)
    {
        return writeVowel (scratch (name), { .pitchHz = pitchHz, .seconds = 0.4, .sampleRate = 22050.0 });
    }

    const Vocal& recordingNamed (const juce::String& name)
    {
        // Vocals that are not the user's own are passed over, so one with the same name can't be
        // taken for a recording.
        for (const auto& vocal : app().getLibrary().getVocals())
            if (vocal.mine && vocal.name == name)
                return vocal;

        throw std::runtime_error ("No recording is named " + name.toStdString());
    }

    /** The name and key text of each row in view. */
    std::vector<std::string> rowsShown()
    {
        std::vector<std::string> shown;

        // Rows of other kinds are left out, so an expected list names vocals only.
        for (const auto& row : list().getRowsInView())
            if (row.kind == RowKind::vocal)
                shown.push_back ((row.text + " | " + row.keyText).toStdString());

        return shown;
    }

    static inline std::optional<Desktop> desktop;
};

TEST_F (Journey, ANewUserHearsAVocalThenPaysForItAndDragsItOut)
{
    click ("Set your key");
    ASSERT_EQ (currentSheet(), SheetName::key);
    // Only the note is pressed. The card's starting choice makes it minor.
    clickInCard ("A");
    clickInCard ("Done");
    ASSERT_TRUE (waitForNoSheet());
    EXPECT_EQ (keyName (*app().getState().key), "A minor");

    // At x = 25 the click lands on the part of the row that starts the vocal.
    window().click (rowOf ("a-minor", 25));
    // The sound may take a while to load, so blocks are run until one is louder than -40 dB.
    EXPECT_TRUE (plugin->processUntil ([this] { return levelDb (plugin->process (1024)) > -40.0; }))
        << "The vocal is not heard";

    // Signing in: the browser opens the page with the code that the card shows, and the user presses Connect.
    ASSERT_TRUE (barComesToRead ("Sign in to download|"));
    window().click (bar());
    ASSERT_EQ (currentSheet(), SheetName::signIn);

    const auto connectPage = nextPage (0);
    ASSERT_TRUE (waitUntil ([this] { return account().getLink().getUserCode().isNotEmpty(); }));
    const auto code = account().getLink().getUserCode();
    EXPECT_THAT (browse (connectPage).body, testing::HasSubstr ("value='" + code.toStdString() + "'"));
    // The form goes straight to the service and nothing more is done in the window, so the card
    // has to learn of the connection by itself.
    EXPECT_EQ (submitForm (service.getBaseUrl() + "/connect", { { "code", code.toStdString() } }).status, 200);

    ASSERT_TRUE (waitForNoSheet()) << "The sign-in card did not close by itself";
    ASSERT_TRUE (barComesToRead ("Get credits to download|"));

    // Buying: the card hands the purchase to the browser and closes when the credits arrive, and Tavrel asks.
    window().click (bar());
    ASSERT_EQ (currentSheet(), SheetName::credits);
    // The key moves the choice to the 10 credits that the button then names.
    window().pressKey (juce::KeyPress::leftKey);
    clickInCard ("Get 10 credits");
    EXPECT_FALSE (isShown ("Get 10 credits"));

    const auto creditsPage = browse (nextPage (1));
    ASSERT_EQ (creditsPage.status, 200);
    EXPECT_THAT (creditsPage.body, testing::HasSubstr ("Buy for $4.99"));
    submitForm (service.getBaseUrl() + "/credits", { { "credits", "10" } });

    // The purchase was made outside the window, so the card has to turn to the question of
    // spending without a click. It names 10 - 1 = 9 credits.
    ASSERT_TRUE (waitUntil ([this] { return currentSheet() == SheetName::spend; }));
    EXPECT_EQ (card().getTitleText(), "Your credits are here");
    EXPECT_EQ (card().getSubtitle()[1], "You'll have 9 credits left.");

    // Declining, both ways.
    window().pressKey (juce::KeyPress::escapeKey);
    ASSERT_TRUE (waitForNoSheet());
    // Escape leaves a bar that offers to keep the vocal, and "Not now" one that offers the
    // download. Neither may send a claim, so the balance stays at 10.
    ASSERT_TRUE (barComesToRead ("Keep this vocal|1 credit"));
    window().click (bar());
    ASSERT_EQ (currentSheet(), SheetName::spend);
    clickInCard ("Not now");
    ASSERT_TRUE (waitForNoSheet());
    ASSERT_TRUE (barComesToRead ("Download|1 credit"));
    EXPECT_EQ (service.getBalance(), 10);
    EXPECT_EQ (claimsOf ("a-minor"), "0");

    // Spending, with a double click.
    window().click (bar());
    ASSERT_EQ (currentSheet(), SheetName::spend);
    EXPECT_EQ (card().getTitleText(), "Download this vocal?");
    // The second click must not claim again: one request is sent, and 10 - 1 leaves 9 credits.
    window().doubleClick (test::get (card(), "Download for 1 credit"));
    ASSERT_TRUE (waitForNoSheet());

    ASSERT_TRUE (barComesToRead ("Drag to your track|"));
    EXPECT_EQ (service.getBalance(), 9);
    EXPECT_EQ (claimsOf ("a-minor"), "1");
    EXPECT_TRUE (isShown ("9 credits"));

    // The clip has to be ready before the drag, which writes the file that is read back below.
    ASSERT_TRUE (plugin->waitForClip());
    window().drag (bar(), { 40, 0 });

    const auto exports = app().saveFolder().findChildFiles (juce::File::findFiles, false, "*.wav");
    ASSERT_EQ (exports.size(), 1);

    juce::WavAudioFormat wav;
    // The format takes over the stream, hence the release, and true has it deleted even if no
    // reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        wav.createReaderFor (exports[0].createInputStream().release(), true));
    ASSERT_NE (reader, nullptr);
    juce::AudioBuffer<float> exported ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&exported, 0, exported.getNumSamples(), 0, true, true);
    // The midpoint parts the two levels: a peak above it comes from the full recording and not
    // from the preview.
    EXPECT_GT (exported.getMagnitude (0, exported.getNumSamples()),
               (standin::steadyFullLevel + standin::steadyPreviewLevel) / 2)
        << "The export is of the preview";
    // Dragging the file out costs nothing more.
    EXPECT_EQ (service.getBalance(), 9);
}
TEST_F (Journey, OwnRecordingsAndSettingsAreAsTheUserLeftThemAfterARestart)
{
    ASSERT_TRUE (window().dropFiles (
        list(), { recording ("Hook Am.wav", 220.0), recording ("Verse.wav", 247.0), recording ("Adlib.wav", 330.0) }));
    ASSERT_TRUE (waitUntil ([this] { return currentSheet() == SheetName::added; }));
    EXPECT_EQ (card().getTitleText(), "Added 3 recordings");
    EXPECT_EQ (card().getSubtitle().joinIntoString ("|"), "1 with a key found. Set the rest below, or leave them.");

    // In the order of the report, which is the order of the files.
    auto& added = test::get<AddedPanel::List> (card());
    const auto keyButtonOf = [&] (int row)
    { return Spot (added, added.getKeyButtonBounds (row).getCentre().toFloat()); };

    // The key for all comes first, since it would write over keys set row by row. The first and
    // third rows are then changed, which ends in A minor, E minor and none.
    window().click (get ("Give every recording in this list the same key"));
    chooseFromMenu ("E minor");
    window().click (keyButtonOf (0));
    chooseFromMenu ("A minor");
    window().click ({ added, 30, 44 + 22 });
    EXPECT_TRUE (menuItems().empty()) << "A click on a name opened the menu";
    window().click (keyButtonOf (2));
    chooseFromMenu ("No key");
    window().pressKey (juce::KeyPress::returnKey);
    ASSERT_TRUE (waitForNoSheet());

    EXPECT_EQ (keyName (*recordingNamed ("Hook Am").key), "A minor");
    EXPECT_EQ (keyName (*recordingNamed ("Verse").key), "E minor");
    EXPECT_FALSE (recordingNamed ("Adlib").key);

    window().rightClick (rowOf (recordingNamed ("Verse").id));
    chooseFromMenu ("Rename...");
    ASSERT_EQ (currentSheet(), SheetName::rename);
    // The typed name replaces the old one whole: the list reads "Bridge" after the restart.
    window().type ("Bridge");
    window().pressKey (juce::KeyPress::returnKey);
    ASSERT_TRUE (waitForNoSheet());

    // A copy, because the id and the path are needed after the library has dropped the recording.
    const auto adlib = recordingNamed ("Adlib");
    window().rightClick (rowOf (adlib.id));
    chooseFromMenu ("Remove from Tavrel");
    EXPECT_FALSE (app().getLibrary().find (adlib.id));
    // The file may go a little later than the library's entry, so this waits for it.
    EXPECT_TRUE (waitUntil ([&] { return ! juce::File (adlib.localPath).existsAsFile(); }));

    const auto chosen = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Beats/Vocals");
    click ("Settings");
    // The answer has to be in place before the click that opens the chooser.
    Desktop::answerChooser (chosen.getFullPathName());
    clickInCard ("Change");
    ASSERT_TRUE (waitUntil ([&] { return app().saveFolder() == chosen; }));
    chooseSegment ("Start playing", 2);
    window().pressKey (juce::KeyPress::escapeKey);
    ASSERT_TRUE (waitForNoSheet());

    const auto saved = plugin->save();
    // The old plug-in goes completely, editor first, before a new one is made, so nothing can pass
    // between them but the saved state and what is on disk.
    closeEditor();
    plugin.reset();
    plugin.emplace();
    plugin->restore (saved);
    ASSERT_TRUE (plugin->waitForSync());
    openEditor();

    EXPECT_EQ (app().getState().list, ListTab::downloaded);
    // Adlib stays removed, Verse has its new name, and both keys are the ones set on the card.
    EXPECT_THAT (rowsShown(), ElementsAre ("Bridge | E minor", "Hook Am | A minor"));

    click ("Settings");
    EXPECT_EQ (test::get<Segmented> (card(), "Start playing").getSelected(), 2);
    EXPECT_EQ (app().saveFolder(), chosen);
    EXPECT_TRUE (isShown ("Show")) << "The save folder's row is missing";
}
} // namespace
} // namespace tavrel::test
