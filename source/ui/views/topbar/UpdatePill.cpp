/*
 * Paints a status pill and splits its surface into two click targets. A completed release inside
 * the strip from dismissArea() calls onDismiss, and one further left calls onClick. The cross is
 * placed from that same strip, so picture and target move together.
 */
#include "ui/views/topbar/UpdatePill.h"

#include "ui/theme/Palette.h"
#include "ui/views/topbar/StatusPill.h"
#include "ui/widgets/Clicks.h"

namespace tavrel::ui
{
namespace
{
constexpr float dismissWidth = 22.0f;
constexpr float crossSize = 8.0f;
} // namespace

UpdatePill::UpdatePill()
{
    setTitle ("Update available");
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // paint() chooses its fill by the pointer, so entering and leaving must repaint.
    setRepaintsOnMouseActivity (true);
}

juce::Rectangle<float> UpdatePill::dismissArea() const
{
    return getLocalBounds().toFloat().removeFromRight (dismissWidth);
}

void UpdatePill::paint (juce::Graphics& g)
{
    drawStatusPill (g, getLocalBounds().toFloat(), palette::accent.withAlpha (isMouseOverOrDragging() ? 0.14f : 0.09f),
                    getTitle(), palette::accent);

    // The cross sits 4 px left of the strip's centre, but the whole strip takes the click.
    const auto box = dismissArea().withSizeKeepingCentre (crossSize, crossSize).translated (-4.0f, 0.0f);

    juce::Path cross;
    cross.startNewSubPath (box.getTopLeft());
    cross.lineTo (box.getBottomRight());
    cross.startNewSubPath (box.getTopRight());
    cross.lineTo (box.getBottomLeft());

    g.setColour (withAlphaByte (palette::accent, 178));
    g.strokePath (cross, roundStroke (1.5f));
}

void UpdatePill::mouseUp (const juce::MouseEvent& event)
{
    // In a pill 160 px wide the strip starts at x = 138.
    if (completesClick (*this, event))
        juce::NullCheckedInvocation::invoke (event.position.x >= dismissArea().getX() ? onDismiss : onClick);
}

std::unique_ptr<juce::AccessibilityHandler> UpdatePill::createAccessibilityHandler()
{
    return accessibleButton (*this, [this] { juce::NullCheckedInvocation::invoke (onClick); });
}
} // namespace tavrel::ui
