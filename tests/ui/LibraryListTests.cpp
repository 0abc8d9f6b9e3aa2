/*
 * Checks the vocal list at two levels. The first tests pass plain facts to the text functions and
 * compare the exact wording. The others drive a real editor through its window, with clicks at
 * offsets inside a row, modifier keys, hovering, typing and menu choices, and then read the result
 * from the app's state, from the rows in view or from drawn pixels. The app's state is often
 * checked straight after an input, while checks on rows come after a tick, which lets the list
 * catch up with that state.
 */
#include "library/model/Duration.h"
#include "support/Sandbox.h"
#include "support/Wait.h"
#include "support/linux/Editor.h"
#include "ui/views/LibraryPanel.h"
#include "ui/views/library/VocalList.h"
#include "ui/widgets/Segmented.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using namespace ui;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST (ListTexts, TheFirstRuleThatHoldsGivesTheEmptyMessage)
{
    using Change = void (*) (ListFacts&);

    // The order of the rules is under test, so a case may also satisfy rules further down. The
    // first one has an empty catalogue and a search as well as a sync, and the sync must win. A
    // total of 4 with nothing shown means that the search or the filters hid the rows, while a
    // total left alone leads to the messages about the tab itself.
    const std::pair<Change, const char*> cases[] = {
        { [] (ListFacts& f) { f.catalogueEmpty = f.syncing = f.searching = true; }, "Getting the vocals|One moment." },
        { [] (ListFacts& f) { f.catalogueEmpty = f.syncFoundOffline = true; },
          "No vocals yet|You're offline. They come back when you are." },
        { [] (ListFacts& f) { f.catalogueEmpty = true; }, "No vocals yet|They arrive with the next update." },
        { [] (ListFacts& f) { f.searching = true, f.total = 4; }, "Nothing called that|Try another word." },
        { [] (ListFacts& f) { f.hideDownloaded = true, f.total = 4; },
          "Nothing with these filters|Show all brings everything back." },
        { [] (ListFacts& f) { f.tab = ListTab::favourites, f.hideDownloaded = f.hasFavourites = true; },
          "All your favourites are downloaded|Turn off Hide downloaded to see them." },
        { [] (ListFacts& f) { f.tab = ListTab::favourites, f.hideDownloaded = true; },
          "No favourites yet|Tap the heart on a vocal to save it here." },
        { [] (ListFacts& f) { f.tab = ListTab::downloaded; },
          "Nothing downloaded yet|Press Download on a vocal you love, or add your own." },
        { [] (ListFacts& f) { f.tab = ListTab::used; },
          "Nothing marked used|Press U, or Mark as used, to clear a vocal off your list." },
        { [] (ListFacts& f) { f.hideDownloaded = true; },
          "Nothing left to show|Downloaded vocals are hidden. Turn off Hide downloaded to see them." },
        { [] (ListFacts&) {}, "Every phrase is marked used|Bring vocals back from Used." },
    };

    for (const auto& [change, expected] : cases)
    {
        // Fresh facts for each case, so that no flag set by an earlier one can decide a later
        // message.
        ListFacts facts;
        change (facts);
        const auto message = emptyMessage (facts);
        ASSERT_TRUE (message) << expected;
        EXPECT_EQ (message->title + "|" + message->subtitle, expected);
    }

    // One row in view is enough to rule out a message, even with the catalogue flagged as empty.
    EXPECT_FALSE (emptyMessage ({ .shown = 1, .total = 1, .catalogueEmpty = true }));
}

TEST (ListTexts, TheStatusLineCountsWhatIsShown)
{
    // The noun follows the total and not the number shown, hence "0 of 1 phrase". A search that
    // hides nothing says "5 found" in place of "5 phrases", but one that hides rows keeps the "of"
    // form. An import under way takes the place of any count.
    const std::pair<ListFacts, const char*> cases[] = {
        { { .shown = 12, .total = 12 }, "12 phrases" },
        { { .shown = 1, .total = 1 }, "1 phrase" },
        { { .shown = 3, .total = 12 }, "3 of 12 phrases" },
        { { .shown = 0, .total = 1, .searching = true }, "0 of 1 phrase" },
        { { .shown = 5, .total = 5, .searching = true }, "5 found" },
        { { .shown = 0, .total = 0, .searching = true }, "0 found" },
        { { .shown = 3, .total = 12, .importing = true }, "Adding your recordings..." },
    };

    for (const auto& [facts, expected] : cases)
        EXPECT_EQ (statusText (facts), expected);
}

TEST (ListTexts, ARowTellsItsKeyTheMoveToFitAndItsLength)
{
    // Without a key the move is left out, even though 2 is passed in. A move of 0 is dropped too,
    // and a downward one is written with the true minus sign U+2212, not a hyphen. F# comes out
    // under its flat name.
    EXPECT_EQ (rowKeyText (std::nullopt, { FitKind::moved, 2 }), "No key");
    EXPECT_EQ (rowKeyText (parseKey ("Dm"), { FitKind::moved, -2 }), utf8 ("D minor \u00b7 \u22122"));
    EXPECT_EQ (rowKeyText (parseKey ("Dm"), { FitKind::moved, 0 }), "D minor");
    EXPECT_EQ (rowKeyText (parseKey ("F#"), { FitKind::moved, 3 }), utf8 ("Gb major \u00b7 +3"));

    // Rounding comes before the split into minutes and seconds: 59.6 becomes 60 and so "1:00",
    // never "0:60", and 83.4 becomes 83, or "1:23". A negative length is held at zero.
    const std::pair<double, const char*> durations[] = {
        { 59.6, "1:00" }, { -3.0, "0:00" }, { 7.2, "0:07" }, { 83.4, "1:23" }
    };
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ (minutesSecondsText (seconds), text) << seconds;
}

class LibraryList : public EditorTest
{
protected:
    VocalList& list() { return get<VocalList>(); }

    // Finds a vocal's row among those in view and throws when there is none, which lets tests use
    // EXPECT_THROW to show that a row has left. A row merely scrolled out of view throws as well.
    const RowLook& rowOf (const juce::String& id)
    {
        for (const auto& row : list().getRowsInView())
            if (row.vocalId == id && row.kind == RowKind::vocal)
                return row;

        throw std::runtime_error ("No row of " + id.toStdString() + " is in view");
    }

    /** From the row's left edge. */
    Spot on (const juce::String& id, int x)
    {
        return { list(), rowOf (id).bounds.getX() + x, rowOf (id).bounds.getCentreY() };
    }

    // Twenty pixels in from the right edge. A plain click here opens the row's menu, except on the
    // Used tab, where it puts the vocal back.
    Spot atTheEndOf (const juce::String& id)
    {
        return { list(), rowOf (id).bounds.getRight() - 20, rowOf (id).bounds.getCentreY() };
    }

    // Covers only the rows in view, and lists them in row order, not in the order they were
    // clicked.
    std::vector<std::string> picked()
    {
        std::vector<std::string> ids;
        for (const auto& row : list().getRowsInView())
            if (row.picked)
                ids.push_back (row.vocalId.toStdString());
        return ids;
    }

    std::vector<std::string> menu()
    {
        std::vector<std::string> texts;
        for (const auto& item : menuItems())
            texts.push_back (item.text.toStdString());
        return texts;
    }

    /** Through App, as a drop would, and past the card that reports it. */
    juce::String addRecording (const juce::String& fileName)
    {
        const auto id = plugin->importVowel (fileName);
        // The import finishes later, so its card has to be awaited before Escape can close it. The
        // checks are EXPECT because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE (waitUntil ([this] { return currentSheet() == SheetName::added; }));
        window().pressKey (juce::KeyPress::escapeKey);
        EXPECT_TRUE (waitForNoSheet());
        return id;
    }

    // Processes audio before asking, so that a start or stop just clicked has a chance to reach
    // the engine. Each call therefore also moves playback on.
    bool isPlaying()
    {
        plugin->process (1024);
        return app().getEngine().isStagePlaying();
    }
};

TEST_F (LibraryList, APlainClickPlaysOrStopsAndModifiedClicksPick)
{
    window().click (on ("c-major", 200));
    EXPECT_EQ (app().getState().vocal, "c-major");
    ASSERT_TRUE (plugin->processUntil ([this] { return app().getEngine().isStagePlaying(); }));
    tick();
    EXPECT_TRUE (rowOf ("c-major").playing);

    window().click (on ("c-major", 200));
    EXPECT_FALSE (isPlaying()) << "A second click on the playing vocal stops it";

    window().click (on ("a-minor", 200), juce::ModifierKeys::ctrlModifier);
    tick();
    EXPECT_THAT (picked(), UnorderedElementsAre ("a-minor", "c-major")) << "The selected vocal is picked along";
    EXPECT_EQ (app().getState().vocal, "c-major");

    // A Ctrl click on a picked row unpicks it, also this close to the left edge, where x is 25.
    window().click (on ("a-minor", 25), juce::ModifierKeys::ctrlModifier);
    tick();
    EXPECT_THAT (picked(), ElementsAre ("c-major"));

    // The range starts at a-minor although the click before had just unpicked it, so a-minor comes
    // back into the pick.
    window().click (on ("d-major", 200), juce::ModifierKeys::shiftModifier);
    tick();
    EXPECT_THAT (picked(), UnorderedElementsAre ("a-minor", "c-major", "d-major")) << "From the last Ctrl click";

    // At x 60 the click lands on the heart. The tooltip is read with the mouse still there, so it
    // must already offer the opposite action.
    window().click (on ("a-minor", 60));
    EXPECT_TRUE (app().isFavourite ("a-minor"));
    EXPECT_EQ (tooltipOf (list()), "Remove from Favourites");

    window().click (on ("d-major", 200));
    tick();
    EXPECT_TRUE (picked().empty());
    EXPECT_EQ (app().getState().vocal, "d-major");
}

TEST_F (LibraryList, TheRowMenuOffersWhatTheRowsAllowAndTheRowsFollowIt)
{
    window().rightClick (on ("a-minor", 200));
    EXPECT_THAT (menu(), ElementsAre ("Play", "Add to Favourites", "Mark as used"));
    chooseFromMenu ("Mark as used");
    EXPECT_TRUE (app().isUsed ("a-minor"));
    tick();
    EXPECT_THROW (rowOf ("a-minor"), std::runtime_error) << "A used vocal left the list";

    const juce::String takes[] = { addRecording ("Take one.wav"), addRecording ("Take two.wav"),
                                   addRecording ("Take three.wav") };
    app().setListTab (ListTab::all);
    tick();

    // The plain click selects the first take, and the Ctrl clicks then pick it along with the
    // rest. That makes four picked rows, three of them recordings, which is where the 3 in the
    // menu texts comes from.
    window().click (on (takes[0], 200));
    for (const auto& id : { takes[1], takes[2], juce::String ("c-major") })
        window().click (on (id, 200), juce::ModifierKeys::ctrlModifier);

    window().rightClick (on (takes[1], 200));
    EXPECT_THAT (menu(), ElementsAre ("Set key for 3", "Remove 3 from Tavrel")) << "Catalogue vocals do not count";
    chooseFromMenu ("Set key for 3");
    // Choosing the entry opened its submenu, so the items are now the keys, with "No key" first.
    EXPECT_TRUE (menuItems()[0].ticked) << "No key";
    chooseFromMenu ("E minor");
    tick();

    for (const auto& id : takes)
        EXPECT_EQ (rowOf (id).keyText, "E minor");

    // One recording alone, after a plain click.
    window().click (on (takes[2], 200));
    window().rightClick (atTheEndOf (takes[2]));
    EXPECT_THAT (menu(), ElementsAre ("Play", "Add to Favourites", "Mark as used", "Set key", "Rename...",
                                      "Show the file", "Remove from Tavrel"));
    chooseFromMenu ("Set key");
    const auto keys = menuItems();
    EXPECT_TRUE (std::ranges::find (keys, "E minor", &MenuItem::text)->ticked);
    chooseFromMenu ("No key");
    tick();
    EXPECT_EQ (rowOf (takes[2]).keyText, "No key");

    // A left click at the end of the row opens the same menu as a right click. This take is also
    // the selected vocal, so removing it has to clear the selection and leave nothing playing.
    window().click (atTheEndOf (takes[2]));
    chooseFromMenu ("Remove from Tavrel");
    tick();
    EXPECT_EQ (app().getState().vocal, "");
    EXPECT_FALSE (isPlaying());
    EXPECT_FALSE (app().getLibrary().find (takes[2]));
    EXPECT_THROW (rowOf (takes[2]), std::runtime_error);
}

TEST_F (LibraryList, OnTheUsedTabTheEndOfARowPutsItBack)
{
    const auto take = addRecording ("Take.wav");
    app().setUsed ("a-minor", true);
    app().setUsed (take, true);
    app().setListTab (ListTab::used);
    tick();

    window().hover (atTheEndOf (take));
    EXPECT_EQ (tooltipOf (list()), "Put it back in your list");
    // The app's state changes with the click itself, so it is checked without a tick. The list's
    // empty message further down does need one.
    window().click (atTheEndOf (take));
    EXPECT_TRUE (menuItems().empty()) << "The menu opened";
    EXPECT_FALSE (app().isUsed (take));

    window().click (atTheEndOf ("a-minor"));
    tick();
    EXPECT_FALSE (app().isUsed ("a-minor"));
    ASSERT_TRUE (list().getEmptyMessage());
    EXPECT_EQ (list().getEmptyMessage()->title, "Nothing marked used");
}

TEST_F (LibraryList, TheRenameFieldTakesTheTypingAfterTheRowMenuAndKeepsItThroughTab)
{
    const auto take = addRecording ("Take.wav");
    auto& peer = *editor().getPeer();

    // The pop-up menu takes the keyboard from the window, which gets it back once the menu has gone.
    window().rightClick (on (take, 100));
    peer.handleFocusLoss();
    chooseFromMenu ("Rename...");
    ASSERT_EQ (currentSheet(), SheetName::rename);
    peer.handleFocusGain();
    deliverMessages();

    auto& field = test::get<juce::TextEditor> (card(), "Name");
    window().type ("Hook");
    EXPECT_EQ (field.getText(), "Hook");

    // Tab and then Shift+Tab, each followed by an "s". Both letters must land in the field, behind
    // what is there: "Hook", "Hooks", "Hookss". Focus that escaped the card could send them to the
    // search, and a field that selected its text on the way would lose "Hook".
    for (const auto keys : { juce::ModifierKeys(), juce::ModifierKeys (juce::ModifierKeys::shiftModifier) })
    {
        window().pressKey (juce::KeyPress::tabKey, keys);
        window().type ("s");
    }

    deliverMessages();
    EXPECT_EQ (field.getText(), "Hookss");
    EXPECT_EQ (app().getLibrary().getSearch(), "");
}

TEST_F (LibraryList, AFilterThatLeavesNothingKeepsTheCountBeforeShowAll)
{
    auto& source = get<Segmented> ("Show Tavrel's vocals, your own recordings, or both");
    window().click ({ source, source.getSegmentBounds (2).getCentre() });
    ASSERT_TRUE (waitUntil ([this] { return isShown ("Turn the filters off and show everything in this tab"); }));
    ASSERT_TRUE (list().getEmptyMessage());

    // Only the status line is drawn on the panel itself between its left edge and the button.
    auto& panel = get<LibraryPanel>();
    const auto& showAll = get ("Turn the filters off and show everything in this tab");
    // Moves the left edge to 0 and then the right edge to where the button starts. A button from
    // 300 to 380 gives a strip from 0 to 300.
    const auto strip = panel.createComponentSnapshot (showAll.getBounds().withLeft (0).withRight (showAll.getX()));

    const juce::Image::BitmapData pixels (strip, juce::Image::BitmapData::readOnly);
    auto inkedColumns = 0;

    // Counts columns with at least one pixel more than half opaque, which measures how wide the
    // drawing is. This relies on the panel leaving its background transparent in the snapshot.
    for (int x = 0; x < strip.getWidth(); ++x)
    {
        auto inked = false;
        for (int y = 0; y < strip.getHeight(); ++y)
            inked = inked || pixels.getPixelColour (x, y).getAlpha() > 128;
        inkedColumns += inked ? 1 : 0;
    }

    EXPECT_GT (inkedColumns, 40) << "No count before Show all";
}
} // namespace
} // namespace tavrel::test
