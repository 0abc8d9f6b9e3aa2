#pragma once

#include "ui/views/library/ListRows.h"

#include <juce_graphics/juce_graphics.h>

namespace tavrel::ui
{
/** What a vocal row offers at its right end. */
enum class RowEnd
{
    details,
    detailsAndMore,
    notUsedButton
};

enum class RowPart
{
    nothing,
    addButton,
    play,
    heart,
    more,
    notUsed,
    body
};

inline constexpr auto addYourOwnText = "Add your own";

/** Where the parts of a row lie. Drawing, clicks and tooltips all go by this. */
struct RowLayout
{
    juce::Rectangle<int> bounds;

    RowPart partAt (juce::Point<int>, RowKind, RowEnd) const;

    /** All that changes while the row's vocal plays. */
    juce::Rectangle<int> playArea() const { return bounds.withWidth (42); }

    juce::Rectangle<float> playKey() const { return centred (9.0f, 28.0f, 28.0f).withHeight (30.0f); }
    juce::Rectangle<float> playGlyph() const { return centred (18.0f, 10.0f, 10.0f); }
    juce::Rectangle<float> playingBars() const { return centred (16.5f, 13.0f, 12.0f); }
    juce::Rectangle<float> heart() const { return centred (50.5f, 15.0f, 15.0f); }

    /** The room that the name shares with its label. */
    juce::Rectangle<float> nameRoom (RowEnd) const;

    juce::Rectangle<float> waveform() const { return centred (detailsLeft(), 92.0f, 18.0f); }
    juce::Rectangle<float> keyText() const { return column (detailsLeft() + 104.0f, 116.0f); }
    juce::Rectangle<float> durationText() const { return column (detailsLeft() + 230.0f, 40.0f); }
    juce::Rectangle<float> ownedCheck() const { return centred (detailsLeft() + 283.0f, 13.0f, 13.0f); }

    /** These two include the base that shows below the key's face. */
    juce::Rectangle<float> moreButton() const { return centred (width() - 34.0f, 26.0f, 24.0f); }
    juce::Rectangle<float> notUsedButton() const { return column (width() - 92.0f, 84.0f).reduced (0.0f, 8.0f); }

    juce::Rectangle<float> addButtonBounds() const;
    static juce::Font addButtonFont();

private:
    float width() const { return (float) bounds.getWidth(); }
    float detailsLeft() const { return width() - 306.0f; }

    juce::Rectangle<float> column (float left, float columnWidth) const;
    juce::Rectangle<float> centred (float left, float partWidth, float partHeight) const;
};
} // namespace tavrel::ui
