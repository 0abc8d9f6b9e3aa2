/*
 * Gives each card its frame: the shadow, the body, the heading and the close button, with the
 * content left to the derived card. Placing comes first: the width is fixed by the card, the
 * subtitle's line count sets where the content starts, and the bottom that layout returns sets the
 * height. Painting then goes from the body through the heading to the content. The heading's
 * constants serve both steps, so the room reserved and the text drawn agree.
 */
#include "ui/sheets/Panel.h"

#include "ui/theme/Palette.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr float cornerRadius = 26.0f;
constexpr float shadowReach = 160.0f;
constexpr int closeButtonSize = 34;
constexpr int closeButtonInset = 16;
constexpr int titleHeight = 27;
constexpr int subtitleTop = 57;
constexpr int subtitleLineHeight = 20;
constexpr int gapBelowSubtitle = 18;

const juce::Colour bodyShade { 0xfff6f8fc };

juce::Font subtitleFont()
{
    return uiFont (14.0f, Weight::medium);
}
} // namespace

Sheets::Panel::Panel (Sheets& host, App& appToShow, Account& accountToShow, const juce::String& argument)
    : sheets (host), app (appToShow), account (accountToShow), arg (argument)
{
    closeButton.setTitle ("Close");
    closeButton.setTooltip ("Close (Esc)");
    closeButton.onClick = [this] { sheets.close(); };

    // It stays in front of the children that a card adds later.
    closeButton.setAlwaysOnTop (true);
    addAndMakeVisible (closeButton);
}

void Sheets::Panel::openOther (SheetName name)
{
    // Showing another card replaces this one, which may still be running its own key's callback,
    // so it waits for the message loop. The callback holds the host and not the card, as the card
    // may be gone by then, and does nothing if the host has gone too.
    juce::MessageManager::callAsync (
        [host = SafePointer (&sheets), name]
        {
            if (host != nullptr)
                host->show (name);
        });
}

void Sheets::Panel::centreIn (juce::Rectangle<int> area)
{
    const auto width = preferredWidth();
    // Placed from the preferred width, because the card's own bounds are only set at the end.
    closeButton.setBounds (width - closeButtonInset - closeButtonSize, closeButtonInset, closeButtonSize,
                           closeButtonSize);

    // Room for one subtitle line is kept even when there is none. Up to one line puts the content
    // at 57 + 20 + 18 = 95, and two lines put it at 115.
    const auto contentTop = subtitleTop + subtitleLineHeight * std::max (1, subtitle.size()) + gapBelowSubtitle;
    setBounds (area.withSizeKeepingCentre (width, layout (contentTop) + margin));
}

juce::StringArray Sheets::Panel::subtitleLines (const juce::String& text, int maxLines) const
{
    const auto width = (float) (preferredWidth() - 2 * margin);
    juce::StringArray words, lines;
    words.addTokens (text, " ", {});

    for (const auto& word : words)
    {
        const auto joined = lines.isEmpty() ? word : lines[lines.size() - 1] + " " + word;

        // A word joins the last line if it fits, or if no further line is allowed; that line can
        // then grow too wide and is shortened with an ellipsis when drawn. A single word wider
        // than the card is not broken, but gets a line to itself.
        if (! lines.isEmpty() && (lines.size() == maxLines || textWidth (subtitleFont(), joined) <= width))
            lines.set (lines.size() - 1, joined);
        else
            lines.add (word);
    }

    return lines;
}

void Sheets::Panel::paintShadow (juce::Graphics& g) const
{
    // Restores the caller's transform and clip afterwards.
    const juce::Graphics::ScopedSaveState saved (g);
    const auto card = getBounds().toFloat();

    // The parent's graphics do not include the card's own transform, so it is applied here to make
    // the shadow follow the card.
    g.addTransform (getTransform());
    // The body is slightly translucent, so a shadow drawn beneath it would show through.
    clipToOutside (g, card, cornerRadius, shadowReach);
    drawSoftShadow (g, card, cornerRadius,
                    { .offsetY = 40, .blur = 80, .spread = -30, .colour = withAlphaByte (palette::deepBlue, 140) });
}

void Sheets::Panel::paint (juce::Graphics& g)
{
    paintBody (g);
    paintHeading (g);
    paintContent (g);
}

void Sheets::Panel::paintBody (juce::Graphics& g) const
{
    const auto card = getLocalBounds().toFloat();

    g.setGradientFill ({ withAlphaByte (palette::white, 250), card.getTopLeft(), withAlphaByte (bodyShade, 245),
                         card.getBottomRight(), false });
    g.fillRoundedRectangle (card, cornerRadius);
    outlineInside (g, card, cornerRadius, 1.0f, withAlphaByte (palette::white, 204));

    // A bright line one pixel high, just below the top edge and kept 20 clear of either side.
    g.setColour (palette::white);
    g.fillRect (card.reduced (20.0f, 1.0f).withHeight (1.0f));
}

void Sheets::Panel::paintHeading (juce::Graphics& g) const
{
    const auto alignment = centredTitle() ? juce::Justification::centred : juce::Justification::centredLeft;
    const auto column = getLocalBounds().reduced (margin);

    drawText (g, title, uiFont (22.0f, Weight::bold, -0.035f), palette::ink, column.withHeight (titleHeight), alignment,
              Overflow::ellipsis);

    // Measured from the card's top, not from the margin. Each line drawn takes its 20 off the top
    // of what remains.
    auto lines = column.withTop (subtitleTop);

    for (const auto& line : subtitle)
        drawText (g, line, subtitleFont(), palette::body, lines.removeFromTop (subtitleLineHeight), alignment,
                  Overflow::ellipsis);
}
} // namespace tavrel::ui
