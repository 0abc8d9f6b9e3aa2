/*
 * Holds one of each widget in a plain window, sends them mouse gestures and compares the callbacks
 * that fire, with no plugin or editor behind them. The callbacks add short words to one shared
 * list, and takeReports() returns it as text and empties it, so each check sees what happened
 * since the one before. The last tests look at pixels and at the dirty area instead.
 */
#include "support/Pictures.h"
#include "support/Wait.h"
#include "support/Window.h"
#include "ui/widgets/DownloadBar.h"
#include "ui/widgets/Keycap.h"
#include "ui/widgets/Knob.h"
#include "ui/widgets/PitchStepper.h"
#include "ui/widgets/Segmented.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/TextButton.h"

#include <gtest/gtest.h>

namespace tavrel::test
{
namespace
{
using namespace ui;

/** One of each widget in a window, with a record of all that they report. */
struct Widgets : testing::Test
{
    Widgets()
    {
        panel.setSize (480, 320);
        place (key, { 30, 30, 100, 40 });
        place (link, { 170, 30, 80, 20 });
        place (toggle, { 290, 30, 42, 26 });
        place (segments, { 30, 110, 240, 36 });
        place (stepper, { 30, 170, 120, 32 });
        place (bar, { 30, 240, 240, 48 });
        place (knob, { 300, 110, 148, 148 });

        key.onClick = [this] { reports.add ("key"); };
        link.onClick = [this] { reports.add ("link"); };
        toggle.onChange = [this] (bool on) { reports.add (on ? "on" : "off"); };
        segments.onChange = numbered ("item");
        stepper.onStep = numbered ("step");
        knob.onChange = [report = numbered ("turn")] (float value) { report (juce::roundToInt (value)); };
        knob.onChangeEnd = [report = numbered ("end")] (float value) { report (juce::roundToInt (value)); };
        bar.onClick = [this] { reports.add ("bar"); };
        bar.onDragOut = [this] { reports.add ("drag"); };
    }

    void place (juce::Component& widget, juce::Rectangle<int> bounds)
    {
        widget.setBounds (bounds);
        panel.addAndMakeVisible (widget);
    }

    std::function<void (int)> numbered (const juce::String& name)
    {
        return [this, name] (int number) { reports.add (name + " " + juce::String (number)); };
    }

    std::string takeReports() { return std::exchange (reports, {}).joinIntoString (", ").toStdString(); }

    juce::Image picture (juce::Rectangle<int> area) { return panel.createComponentSnapshot (area); }

    // Declared first so that it outlives the widgets, whose callbacks write to it. The window
    // comes last and so goes before the panel that it was given.
    juce::StringArray reports;
    juce::Component panel;
    Keycap key { "Update", { .style = KeyStyle::primary } };
    TextButton link { "Why?", 12.5f };
    Switch toggle;
    Segmented segments { { "One", "Two", "Six" }, 13.0f, 12.0f };
    PitchStepper stepper;
    DownloadBar bar;
    Knob knob;
    Window window { panel };
};
} // namespace

TEST_F (Widgets, AClickEndsInsideItsWidget)
{
    bar.setState ({ BarMode::button, "Download" });

    // The drag starts at the middle and goes 28 down, past the edge of even the bar, whose half
    // height is 24. So each widget reports once, for the click alone.
    for (const auto* widget : std::initializer_list<juce::Component*> { &key, &link, &toggle, &bar })
    {
        window.drag (*widget, { 0, 28 });
        window.click (*widget);
    }

    EXPECT_EQ (takeReports(), "key, link, on, bar");
}

TEST_F (Widgets, NoneReactsInADisabledParent)
{
    panel.setEnabled (false);

    for (const auto mode : { BarMode::button, BarMode::drag })
    {
        bar.setState ({ mode, "Download" });

        for (auto* widget : panel.getChildren())
        {
            const Spot spot (*widget, widget->getWidth() - 10, 12);
            window.doubleClick (spot);
            window.drag (spot, { 0, -10 });
            window.wheel (spot, 0.5f);
        }
    }

    EXPECT_EQ (takeReports(), "");
    EXPECT_EQ (knob.getValue(), 50.0f);
}

TEST_F (Widgets, SegmentsReportOnlyANewChoiceAndDescribeTheItemUnderThePointer)
{
    segments.setTooltip ("Choose");
    segments.setDescriptions ({ "First", "Second" });

    // The first item is selected already and reports nothing. The third has no description of its
    // own, so the general tooltip shows.
    window.click ({ segments, 20, 18 });
    window.click (segments);
    EXPECT_EQ (segments.getTooltip(), "Second");
    window.click ({ segments, 220, 18 });
    EXPECT_EQ (segments.getTooltip(), "Choose");
    EXPECT_EQ (takeReports(), "item 1, item 2");

    // Selecting from code reports nothing. In two columns the third item starts the second row, so
    // at y 30 the right cell is empty and the left one is item 2.
    segments.setSelected (0);
    segments.setColumns (2);
    window.click ({ segments, 220, 30 });
    window.click ({ segments, 20, 30 });
    EXPECT_EQ (takeReports(), "item 2") << "the grid's last cell is empty";
}

TEST_F (Widgets, KnobFollowsDragWheelAndDoubleClickWithinItsRange)
{
    window.drag (knob, { 0, -40 });
    EXPECT_EQ (knob.getValue(), 70.0f);
    EXPECT_TRUE (takeReports().ends_with ("turn 70, end 70"));

    // A wheel delta of -0.25 takes off 10, so 5.0 would add 200 and is held at 100. The second 5.0
    // changes nothing and reports just the end.
    window.wheel (knob, -0.25f);
    window.wheel (knob, 5.0f);
    window.wheel (knob, 5.0f);
    EXPECT_EQ (takeReports(), "turn 60, end 60, turn 100, end 100, end 100");

    window.doubleClick (knob);
    EXPECT_TRUE (takeReports().ends_with ("turn 0, end 0"));
}

TEST_F (Widgets, StepperStepsByTheSideThatWasPressed)
{
    // The middle of the stepper already counts as its right side. The drag starts on the right but
    // ends below the 32 pixels of height, so it steps neither way.
    window.click ({ stepper, 10, 16 });
    window.click (stepper);
    window.drag ({ stepper, 110, 16 }, { -100, 30 });
    EXPECT_EQ (takeReports(), "step -1, step 1");
}

TEST_F (Widgets, DownloadBarClicksAndDragsOnlyInThoseModes)
{
    const std::pair<BarMode, const char*> cases[] {
        { BarMode::button, "bar, bar" }, { BarMode::progress, "" }, { BarMode::drag, "drag" }, { BarMode::idle, "" }
    };

    for (const auto& [mode, expected] : cases)
    {
        bar.setState ({ mode, "Label" });
        // A move of 4 pixels still counts as a click, and a button takes the longer one as a click
        // too, because it ends inside. In drag mode the short move does nothing, and the long one
        // reports once although it comes in two moves.
        window.drag (bar, { 4, 0 });
        window.mouseDown (bar);
        window.mouseDragTo ({ bar, 125, 24 });
        window.mouseDragTo ({ bar, 160, 24 });
        window.mouseUp();
        EXPECT_EQ (takeReports(), expected);
    }
}

TEST_F (Widgets, AnimationsComeToRest)
{
    const auto pictureWith = [this] (bool on)
    {
        toggle.setOn (on, false);
        return picture (panel.getLocalBounds());
    };

    const auto atRest = pictureWith (true);
    // The toggle goes off in between, or the animated change would have nothing to do.
    pictureWith (false);
    toggle.setOn (true, true);
    bar.markFinished();

    EXPECT_TRUE (waitUntil (
        [&]
        {
            // Rest means both that a tick leaves nothing dirty and that the picture equals the one
            // set without animation. A pause in mid-movement could pass the first check alone.
            window.takeDirtyArea();
            bar.tick();
            return window.takeDirtyArea().isEmpty()
                   && largestDifference (picture (panel.getLocalBounds()), atRest) == 0;
        }));
}

TEST_F (Widgets, SettingTheSameValuesAgainRepaintsNothing)
{
    const auto refresh = [this] (float progress)
    {
        key.setLabel ("Get", "more");
        key.setGlyph (Glyph::heart, juce::Colours::red);
        key.setSwitchedOn (true);
        toggle.setOn (true, false);
        segments.setSelected (2);
        stepper.setValue (-3);
        knob.setValue (20.0f, juce::dontSendNotification);
        bar.setState ({ BarMode::progress, "Downloading", {}, progress });
        bar.setPulse (true);
        bar.tick();
    };

    window.takeDirtyArea();
    refresh (0.5f);
    EXPECT_FALSE (window.takeDirtyArea().isEmpty());
    // On a bar 240 wide, 0.001 of progress is a quarter of a pixel, too little to paint again.
    refresh (0.501f);
    EXPECT_TRUE (window.takeDirtyArea().isEmpty());
    EXPECT_EQ (takeReports(), "");
}

TEST_F (Widgets, ShadowsOutsideTheBoundsAreNeitherRubbedOutNorLeftBehind)
{
    const auto belowKey = key.getBounds().withY (key.getBottom()).withHeight (16);
    // The key lies outside this strip, so painting the strip alone must still draw the key's
    // shadow there. The assertion makes sure that there is a shadow to compare.
    const auto partOfWhole = picture (panel.getLocalBounds()).getClippedImage (belowKey);
    ASSERT_FALSE (partOfWhole.getPixelAt (50, 4).isTransparent());
    EXPECT_EQ (largestDifference (picture (belowKey), partOfWhole), 0);

    // The whole strip has to become dirty, or a piece of shadow would stay behind when the key is
    // hidden or moved.
    const auto repaintsBelowKey = [&] (auto action)
    {
        window.takeDirtyArea();
        action();
        return window.takeDirtyArea().containsRectangle (belowKey);
    };

    EXPECT_TRUE (repaintsBelowKey ([this] { key.setVisible (false); }));
    EXPECT_TRUE (repaintsBelowKey ([this] { key.setVisible (true); }));
    EXPECT_TRUE (repaintsBelowKey ([this] { key.setTopLeftPosition (300, 270); }));
}
} // namespace tavrel::test
