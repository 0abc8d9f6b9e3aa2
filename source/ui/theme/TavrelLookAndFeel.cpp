/*
 * Sets the colours of JUCE's menus and scroll bars, and draws the corner grip and the tooltips
 * itself. For a tooltip, the bounds are worked out first and the card is drawn into them later, in
 * separate calls that share no state. Both therefore decide through the same helper whether the
 * text wraps, and the same constants must serve both.
 */
#include "ui/theme/TavrelLookAndFeel.h"

#include "ui/theme/Assets.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"

#include <optional>

namespace tavrel::ui
{
namespace
{
namespace tip
{
// This is the height of the window, not of the card: drawTooltip takes the shadow margin off above
// and below, which leaves a card of 28 px.
constexpr int height = 44;
constexpr int widestCard = 320;
constexpr int shadowMargin = 8;
constexpr int textPadding = 11;
constexpr int widestText = widestCard - 2 * textPadding;
constexpr int gapToMouseAbove = 2;
constexpr float cornerRadius = 9.0f;
constexpr float narrowestSqueeze = 0.9f;
constexpr float lineGap = 2.0f;

juce::Font font()
{
    return uiFont (12.5f, Weight::medium);
}

/** Nothing for a tip that fits on one line, squeezed a little if need be, as JUCE's fitted text squeezes it. A
    longer one is wrapped by words in the widest card, which then grows to fit its lines. */
std::optional<juce::TextLayout> wrappedLines (const juce::String& text)
{
    // The widest card has 298 px for text, so a tip of up to about 331 px stays on one line,
    // because squeezing it to 0.9 makes it fit.
    if (textWidth (font(), text.trim()) * narrowestSqueeze < (float) widestText)
        return std::nullopt;

    return layOutParagraph (text, font(), palette::body, (float) widestText, lineGap);
}

int heightFor (const std::optional<juce::TextLayout>& lines)
{
    // The lines keep the margins that a single line has above and below it.
    return lines ? height + (int) std::ceil (lines->getHeight() - font().getHeight()) : height;
}
} // namespace tip
} // namespace

TavrelLookAndFeel::TavrelLookAndFeel() : LookAndFeel_V4 (getLightColourScheme())
{
    setColour (juce::PopupMenu::backgroundColourId, palette::white);
    setColour (juce::PopupMenu::textColourId, palette::ink);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, withAlphaByte (palette::accent, 0x1f));
    setColour (juce::PopupMenu::highlightedTextColourId, palette::ink);
    // drawTooltip paints its own card and text from the palette and does not read these tooltip
    // colours.
    setColour (juce::TooltipWindow::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::TooltipWindow::textColourId, palette::body);
    setColour (juce::TooltipWindow::outlineColourId, juce::Colours::transparentBlack);
    setColour (juce::ScrollBar::thumbColourId, withAlphaByte (palette::blueGrey, 0x2e));
    setColour (juce::ScrollBar::trackColourId, juce::Colours::transparentBlack);
}

juce::Font TavrelLookAndFeel::getPopupMenuFont()
{
    return uiFont (14.0f, Weight::medium);
}

void TavrelLookAndFeel::drawCornerResizer (juce::Graphics& g, int width, int height, bool mouseOver, bool dragging)
{
    const auto side = (float) std::min (width, height);
    g.setColour (mouseOver || dragging ? palette::muted : withAlphaByte (palette::faint, 0x8c));

    for (const auto line : { 0.0f, 1.0f, 2.0f })
    {
        // The three strokes start at 0.3, 0.52 and 0.74 of the side, so they get shorter towards
        // the corner. With a side of 20 the first runs from (17, 6) to (6, 17).
        const auto start = (0.3f + 0.22f * line) * side;
        g.drawLine (side - 3.0f, start, start, side - 3.0f, 1.5f);
    }
}

juce::Rectangle<int> TavrelLookAndFeel::getTooltipBounds (const juce::String& text, juce::Point<int> mouse,
                                                          juce::Rectangle<int> parentArea)
{
    const auto lines = tip::wrappedLines (text);
    // A text 100 px wide gives a card of 122 px and, with the shadow margins, a window of 138 px.
    // The height already includes its margins.
    const auto cardWidth =
        std::min (juce::roundToInt (textWidth (tip::font(), text)) + 2 * tip::textPadding, tip::widestCard);
    const auto height = tip::heightFor (lines);
    juce::Rectangle<int> bounds (mouse.x - 4, mouse.y + 10, cardWidth + 2 * tip::shadowMargin, height);

    // When there is no room below the mouse, the window goes above it, ending 2 px over the
    // pointer. The final constraint moves it back inside the parent, and shrinks it if it is
    // larger than the parent.
    if (bounds.getBottom() > parentArea.getBottom())
        bounds.setY (mouse.y - height - tip::gapToMouseAbove);

    return bounds.constrainedWithin (parentArea);
}

void TavrelLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto card = juce::Rectangle<int> (width, height).reduced (tip::shadowMargin);

    drawSoftShadow (g, card.toFloat(), tip::cornerRadius,
                    { .offsetY = 4, .blur = 12, .spread = -3, .colour = withAlphaByte (palette::deepBlue, 0x47) });
    fillRounded (g, card.toFloat(), tip::cornerRadius, palette::white);
    outlineInside (g, card.toFloat(), tip::cornerRadius, 1.0f, withAlphaByte (palette::blueGrey, 0x14));

    const auto textArea = card.reduced (tip::textPadding, 0);

    if (const auto lines = tip::wrappedLines (text))
    {
        // A text that wraps always gets the widest card, so unless the parent has shrunk the
        // window, this area is as wide as the layout was made for.
        lines->draw (g, textArea.toFloat().withSizeKeepingCentre ((float) textArea.getWidth(), lines->getHeight()));
        return;
    }

    g.setColour (palette::body);
    g.setFont (tip::font());
    // The squeeze limit has to match the one in wrappedLines, or a tip judged to fit on one line
    // could be cut short here.
    g.drawFittedText (text, textArea, juce::Justification::centred, 1, tip::narrowestSqueeze);
}

void showMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options, std::function<void (int)> onResult)
{
    // The look has to be set before the menu is shown. It belongs to the shared assets, not to a
    // component that may be deleted while the menu is open.
    menu.setLookAndFeel (&Assets::getInstance()->getMenuLookAndFeel());
    menu.showMenuAsync (options, std::move (onResult));
}
} // namespace tavrel::ui
