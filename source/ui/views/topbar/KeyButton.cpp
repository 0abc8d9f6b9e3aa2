/*
 * Draws a key cap with a prefix, a label and a chevron, whose wording and layout depend on whether
 * a key is set. preferredWidth() and draw() add up the same fonts and gaps, so a change to one
 * needs the same change in the other. The mouse handlers record their state through change(),
 * which repaints, and a completed release or a screen reader's press calls onClick.
 */
#include "ui/views/topbar/KeyButton.h"

#include "ui/theme/Glyphs.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"
#include "ui/widgets/Clicks.h"

namespace tavrel::ui
{
namespace
{
constexpr auto prefix = "Key";
constexpr float cornerRadius = 11.0f;
constexpr float travel = 3.0f;
constexpr float padding = 16.0f;
constexpr float gapAfterPrefix = 8.0f;
constexpr float gapBeforeChevron = 10.0f;
constexpr float chevronSize = 10.0f;

juce::Font prefixFont()
{
    return uiFont (12.5f, Weight::medium);
}

juce::Font labelFont()
{
    return uiFont (13.5f, Weight::semiBold);
}
} // namespace

KeyButton::KeyButton()
{
    setTitle (getLabel());
    setTooltip ("The key of your beat. Vocals are moved to fit it");
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void KeyButton::setKey (const std::optional<Key>& newKey)
{
    // change() has already repainted by now. The title needs setting as well, because it repeats
    // the label.
    if (change (key, newKey))
        setTitle (getLabel());
}

juce::String KeyButton::getLabel() const
{
    return key ? keyName (*key) : "Set your key";
}

float KeyButton::prefixWidth() const
{
    // Zero without a key, so the label starts right at the padding.
    return key ? textWidth (prefixFont(), prefix) + gapAfterPrefix : 0.0f;
}

int KeyButton::preferredWidth() const
{
    // Without a key this is the label's width plus 52: 16 + 10 + 10 + 16. A key adds the prefix
    // and 8 more.
    return juce::roundToInt (padding + prefixWidth() + textWidth (labelFont(), getLabel()) + gapBeforeChevron
                             + chevronSize + padding);
}

void KeyButton::mouseUp (const juce::MouseEvent& event)
{
    change (pressed, false);

    if (completesClick (*this, event))
        juce::NullCheckedInvocation::invoke (onClick);
}

std::unique_ptr<juce::AccessibilityHandler> KeyButton::createAccessibilityHandler()
{
    return accessibleButton (*this, [this] { juce::NullCheckedInvocation::invoke (onClick); });
}

void KeyButton::draw (juce::Graphics& g)
{
    const auto face =
        drawKeyCapBody (g, getLocalBounds().toFloat().withTrimmedBottom (travel),
                        { .cornerRadius = cornerRadius, .pressed = pressed, .travel = travel, .flat = true });
    // Each part cuts its room off the left of this rectangle, so prefix, label and chevron must be
    // drawn in that order.
    auto text = face.withTrimmedLeft (padding);

    if (key)
    {
        drawText (g, prefix, prefixFont(), palette::muted, text.removeFromLeft (prefixWidth()));
    }
    else
    {
        // The ring lies 1 px outside the face, so its radius grows from 11 to 12 to follow the
        // same curve.
        g.setColour (palette::accent.withAlpha (hovered ? 0.55f : 0.35f));
        g.drawRoundedRectangle (face.expanded (1.0f), cornerRadius + 1.0f, 1.5f);
    }

    const auto label = getLabel();
    drawText (g, label, labelFont(), key || hovered ? palette::ink : palette::accent, text);

    text.removeFromLeft (textWidth (labelFont(), label) + gapBeforeChevron);
    drawGlyphCached (g, Glyph::chevron, text.withWidth (chevronSize).withSizeKeepingCentre (chevronSize, chevronSize),
                     hovered ? palette::ink : palette::muted);
}
} // namespace tavrel::ui
