/*
 * Draws a clickable line of text that darkens under the mouse. Mouse clicks and accessibility
 * presses both end in onClick, which may be left empty.
 */
#include "ui/widgets/TextButton.h"

#include "ui/theme/Palette.h"
#include "ui/theme/Text.h"
#include "ui/widgets/Clicks.h"

namespace tavrel::ui
{
TextButton::TextButton (const juce::String& text, float size) : label (text), textSize (size)
{
    // Gives assistive technology a name for the button, since the text is merely painted.
    setTitle (label);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

int TextButton::preferredWidth() const
{
    // Measured in the font that paint() uses, with 6 px to spare on either side.
    return juce::roundToInt (textWidth (uiFont (textSize, Weight::semiBold), label) + 12.0f);
}

void TextButton::paint (juce::Graphics& g)
{
    // A disabled button stays faint even while hovered.
    drawText (g, label, uiFont (textSize, Weight::semiBold), hovered && isEnabled() ? palette::ink : palette::faint,
              getLocalBounds(), juce::Justification::centred);
}

void TextButton::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void TextButton::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void TextButton::mouseUp (const juce::MouseEvent& event)
{
    if (completesClick (*this, event))
        juce::NullCheckedInvocation::invoke (onClick);
}

std::unique_ptr<juce::AccessibilityHandler> TextButton::createAccessibilityHandler()
{
    return accessibleButton (*this, [this] { juce::NullCheckedInvocation::invoke (onClick); });
}
} // namespace tavrel::ui
