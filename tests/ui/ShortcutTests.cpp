#include "support/Sound.h"
#include "support/linux/Editor.h"
#include "ui/MainView.h"
#include "ui/views/StagePanel.h"

namespace tavrel::test
{
namespace
{
using namespace ui;

class Shortcuts : public EditorTest
{
protected:
    juce::TextEditor& search() { return get<juce::TextEditor> ("Search vocals"); }
    bool searchHasFocus() { return search().hasKeyboardFocus (true); }
    bool pressCtrlF() { return window().pressKey ('f', juce::ModifierKeys::ctrlModifier); }

    // The field tells of its changes and of Escape through the message loop, which tick() runs.

    /** Somewhere that takes no keys itself, as a user would click to leave a field. */
    void clickBesideTheControls() { window().click ({ get<StagePanel>(), 200, 40 }); }

    bool isSounding()
    {
        plugin->process (2048);
        return levelDb (plugin->process (2048)) > -40.0;
    }
};

TEST_F (Shortcuts, TheArrowsPlayTheNextVocalAndStopAtTheEnds)
{
    ASSERT_TRUE (window().pressKey (juce::KeyPress::downKey));
    const auto first = app().getState().vocal;
    ASSERT_TRUE (plugin->waitForClip());
    EXPECT_TRUE (isSounding());

    EXPECT_FALSE (window().pressKey (juce::KeyPress::upKey)) << "Above the first row";

    ASSERT_TRUE (window().pressKey (juce::KeyPress::downKey));
    EXPECT_NE (app().getState().vocal, first);
    ASSERT_TRUE (plugin->waitForClip());
    EXPECT_TRUE (isSounding());

    EXPECT_TRUE (window().pressKey (juce::KeyPress::downKey));
    EXPECT_FALSE (window().pressKey (juce::KeyPress::downKey)) << "Below the last of the three";
    EXPECT_FALSE (window().pressKey (juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier));

    EXPECT_TRUE (window().pressKey (juce::KeyPress::upKey));
    EXPECT_TRUE (window().pressKey (juce::KeyPress::upKey));
    EXPECT_EQ (app().getState().vocal, first);
}

TEST_F (Shortcuts, CtrlFGivesTheKeysToTheSearchAndEscapeTakesThemBack)
{
    app().select ("a-minor", false);
    ASSERT_TRUE (plugin->waitForClip());

    EXPECT_TRUE (pressCtrlF());
    ASSERT_TRUE (searchHasFocus());

    // In the field these are letters, not shortcuts.
    window().pressKey ('u');
    window().pressKey (juce::KeyPress::spaceKey);
    tick();
    EXPECT_EQ (app().getLibrary().getSearch(), "u ");
    EXPECT_FALSE (app().isUsed ("a-minor"));
    EXPECT_FALSE (isSounding());

    window().pressKey (juce::KeyPress::escapeKey);
    tick();
    EXPECT_EQ (app().getLibrary().getSearch(), "");
    EXPECT_FALSE (searchHasFocus());

    window().pressKey (juce::KeyPress::spaceKey);
    EXPECT_TRUE (isSounding()) << "Space went back to playing";

    // Escape also clears a search that has lost the focus, and is not used when there is nothing to clear.
    EXPECT_TRUE (pressCtrlF());
    window().type ("c");
    tick();
    ASSERT_EQ (app().getLibrary().getSearch(), "c");
    clickBesideTheControls();
    ASSERT_FALSE (searchHasFocus());
    EXPECT_TRUE (window().pressKey (juce::KeyPress::escapeKey));
    EXPECT_EQ (app().getLibrary().getSearch(), "");
    EXPECT_FALSE (window().pressKey (juce::KeyPress::escapeKey));
}

TEST_F (Shortcuts, AnOpenSheetKeepsCtrlFFromTheSearch)
{
    get<MainView>().showSheet (SheetName::settings, {});
    ASSERT_EQ (currentSheet(), SheetName::settings);

    pressCtrlF();
    EXPECT_FALSE (searchHasFocus());
    EXPECT_EQ (currentSheet(), SheetName::settings);
}
} // namespace
} // namespace tavrel::test
