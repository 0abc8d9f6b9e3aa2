/*
 * Tests how cards open, close and replace each other over the main view, and who gets the keys and
 * clicks meanwhile. A closing card stops being the current sheet at once, but its panel stays for
 * a while to fade out, so several tests act within that gap on purpose.
 */
#include "support/Wait.h"
#include "support/linux/Editor.h"
#include "ui/MainView.h"

namespace tavrel::test
{
namespace
{
using namespace ui;

class SheetsHost : public EditorTest
{
protected:
    // Goes straight to the view, so a sheet can be opened even where a click would first hit the
    // card already open.
    void show (SheetName name) { get<MainView>().showSheet (name, {}); }
};

TEST_F (SheetsHost, ClosesByEscapeByItsKeyAndByAClickBesideTheCard)
{
    const std::function<void()> ways[] = { [this] { window().pressKey (juce::KeyPress::escapeKey); },
                                           [this] { click ("Close (Esc)"); },
                                           [this] {
                                               // Five pixels left of the card's own edge, so just
                                               // outside it.
                                               window().click ({ card(), -5, 100 });
                                           } };

    for (const auto& close : ways)
    {
        click ("Settings");
        EXPECT_LE (card().getBounds().getCentre().getDistanceFrom ({ 560, 300 }), 1);

        // Neither a click inside the card nor Escape with Shift held may close it.
        window().click ({ card(), 10, 100 });
        window().pressKey (juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier);
        EXPECT_EQ (currentSheet(), SheetName::settings);

        close();
        EXPECT_FALSE (currentSheet());
        EXPECT_TRUE (get<MainView>().hasKeyboardFocus (false));
        // Waits out the fade, so that the next round starts without the old panel.
        ASSERT_TRUE (waitForNoSheet());
    }
}

TEST_F (SheetsHost, TabStaysInsideTheOpenCard)
{
    click ("Set your key");
    ASSERT_EQ (currentSheet(), SheetName::key);

    for (const auto keys : { juce::ModifierKeys(), juce::ModifierKeys (juce::ModifierKeys::shiftModifier) })
    {
        window().pressKey (juce::KeyPress::tabKey, keys);
        EXPECT_TRUE (get<Sheets>().hasKeyboardFocus (true)) << keys.getRawFlags();

        window().type ("zz");
        deliverMessages();
        EXPECT_EQ (app().getLibrary().getSearch(), "") << "Typed into the search behind the card";
    }
}

TEST_F (SheetsHost, KeepsKeysAndClicksFromTheWindowUntilItStartsToClose)
{
    app().select ("a-minor", false);
    show (SheetName::key);

    window().pressKey ('u');
    window().pressKey (juce::KeyPress::spaceKey);
    plugin->process();
    EXPECT_FALSE (app().isUsed ("a-minor") || app().getEngine().isStagePlaying());

    window().pressKey (juce::KeyPress::rightKey);
    EXPECT_TRUE (app().getState().key.has_value()) << "The card did not get the key";

    // This click only starts to close the card and does not reach the button under it. The key
    // after it goes to the window, although the panel is still visible.
    click ("Play");
    plugin->process();
    EXPECT_FALSE (app().getEngine().isStagePlaying());

    window().pressKey ('u');
    EXPECT_TRUE (isShown<Sheets::Panel>()) << "The card fades out";
    EXPECT_TRUE (app().isUsed ("a-minor"));
}

TEST_F (SheetsHost, ASheetReplacesAnotherAtOnceEvenWhileThatFadesOut)
{
    show (SheetName::signIn);
    EXPECT_EQ (account().getState(), Account::State::linking);

    show (SheetName::about);
    EXPECT_EQ (account().getState(), Account::State::signedOut) << "The old card was not told";
    EXPECT_EQ (findAll<Sheets::Panel> (editor()).size(), 1u);
    EXPECT_EQ (get<Sheets::Panel>().getAlpha(), 1.0f);

    // Escape leaves the about card fading, and the next sheet must take its place without waiting.
    window().pressKey (juce::KeyPress::escapeKey);
    show (SheetName::settings);
    EXPECT_EQ (card().getTitleText(), "Settings");
}

TEST_F (SheetsHost, ACardsRequestForAnotherDiesWithTheWindow)
{
    show (SheetName::settings);
    window().click (test::get (card(), "About"));
    // The card's request is posted as a message, so the sheet changes only once messages are
    // delivered.
    EXPECT_EQ (currentSheet(), SheetName::settings);

    deliverMessages();
    EXPECT_EQ (currentSheet(), SheetName::about);

    // Without a window of its own, so that no message is delivered before the view has gone.
    auto view = std::make_unique<MainView> (app(), account());
    view->showSheet (SheetName::settings, {});
    // Leaves a request pending while the view is destroyed. Nothing is compared afterwards: the
    // test passes if delivering messages does not touch the dead view.
    test::get<Keycap> (*view, "About").onClick();
    view.reset();
    deliverMessages();
}
} // namespace
} // namespace tavrel::test
