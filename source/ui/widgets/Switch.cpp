/*
 * Shows a two-state toggle whose knob slides between its ends. A click or an accessibility press
 * runs flip(), which calls setOn() and then onChange. setOn() changes the state at once and either
 * starts the timer, whose callback moves the knob, or lets settle() put it in place.
 */
#include "ui/widgets/Switch.h"

#include "ui/theme/Easing.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"
#include "ui/widgets/Clicks.h"

namespace tavrel::ui
{
namespace
{
constexpr double slideMs = 350.0;
constexpr int frameMs = 16;

const juce::Colour trackOn { 0xffbcd8ff };
const juce::Colour trackOff { 0xffe2e6ec };

struct AccessibleSwitch : juce::AccessibilityHandler
{
    using AccessibilityHandler::AccessibilityHandler;

    juce::AccessibleState getCurrentState() const override
    {
        const auto state = AccessibilityHandler::getCurrentState().withCheckable();
        // Asks the switch each time, so that the reported state cannot lag behind it.
        return static_cast<const Switch&> (getComponent()).isOn() ? state.withChecked() : state;
    }
};
} // namespace

Switch::Switch()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setSize (width, height);
}

void Switch::setOn (bool shouldBeOn, bool animate)
{
    if (! change (on, shouldBeOn))
        return;

    if (animate && isShowing())
    {
        // Starts from where the knob is now, so that a flip in mid-slide turns back without a
        // jump.
        from = position;
        startMs = uiNowMs();
        startTimer (frameMs);
    }
    else
    {
        settle();
    }
}

void Switch::mouseUp (const juce::MouseEvent& event)
{
    if (completesClick (*this, event))
        flip();
}

std::unique_ptr<juce::AccessibilityHandler> Switch::createAccessibilityHandler()
{
    return std::make_unique<AccessibleSwitch> (*this, juce::AccessibilityRole::toggleButton,
                                               pressAction (*this, [this] { flip(); }));
}

void Switch::draw (juce::Graphics& g)
{
    drawWell (g, getLocalBounds().toFloat(), 13.0f, on ? trackOn : trackOff);

    // Position 0 puts the knob at x = 3 and 1 puts it at 19, which leaves 3 px on either side of
    // the 42 px width.
    const juce::Rectangle<float> knob (3.0f + 16.0f * position, 3.0f, 20.0f, 20.0f);
    drawSoftShadow (g, knob, 10.0f,
                    { .offsetY = 3, .blur = 6, .spread = -2, .colour = withAlphaByte (palette::deepBlue, 89) });
    g.setColour (palette::skirt);
    g.fillEllipse (knob.translated (0.0f, 1.0f));
    g.setGradientFill (juce::ColourGradient::vertical (palette::white, palette::capShade, knob));
    g.fillEllipse (knob);
}

void Switch::timerCallback()
{
    // Progress comes from the clock rather than from counted ticks, so late ticks do not lengthen
    // the slide.
    const auto progress = (uiNowMs() - startMs) / slideMs;

    if (progress >= 1.0)
        settle();
    else
        change (position, std::lerp (from, restingPosition(), easeBack (progress)));
}

void Switch::settle()
{
    stopTimer();
    // Sets the exact end, which the last tick before it need not have reached.
    change (position, restingPosition());
}

void Switch::flip()
{
    setOn (! on, true);
    juce::NullCheckedInvocation::invoke (onChange, on);
}
} // namespace tavrel::ui
