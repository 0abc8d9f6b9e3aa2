#pragma once

#include "ui/widgets/Keycap.h"

namespace tavrel
{
class Account;
}

/** What the cards have in common. */
namespace tavrel::ui::cards
{
inline constexpr KeyLook plainKey { .textSize = 15.0f, .cornerRadius = 14.0f };
inline constexpr KeyLook primaryKey { .style = KeyStyle::primary, .textSize = 15.0f, .cornerRadius = 14.0f };
inline constexpr KeyLook flatKey { .style = KeyStyle::flat, .textSize = 15.0f, .cornerRadius = 14.0f };
inline constexpr KeyLook smallKey { .textSize = 13.0f, .cornerRadius = 10.0f };

inline constexpr int keyHeight = 46;
inline constexpr int smallKeyHeight = 32;
inline constexpr int minDoneKeyWidth = 100;
inline constexpr int spinnerSize = 18;
inline constexpr int spinnerWithGap = 28;

inline int keyWidth (const Keycap& key)
{
    return key.preferredWidth() + 14;
}

inline int wideKeyWidth (const Keycap& key)
{
    return key.preferredWidth() + 22;
}

inline int smallKeyWidth (const Keycap& key)
{
    return key.preferredWidth() + 8;
}

/** Where the bases of a row of keys end. */
inline int bottomOfKeys (juce::Rectangle<int> row)
{
    return row.getBottom() + juce::roundToInt (plainKey.travel);
}

/** With the fringe that the spinner's edge is smoothed into. */
inline void repaintSpinner (juce::Component& card, juce::Rectangle<int> spinner)
{
    card.repaint (spinner.expanded (1));
}

void drawCardWell (juce::Graphics&, juce::Rectangle<int>, float cornerRadius);

/** Along the top of the row. */
void drawHairline (juce::Graphics&, juce::Rectangle<int> row);

/** 0 unless signed in. */
int balanceOf (const Account&);
} // namespace tavrel::ui::cards
