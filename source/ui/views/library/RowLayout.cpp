/*
 * Works out where the parts of a row lie and which part a point hits. Everything is derived from
 * the row's bounds: parts at the left by a fixed distance from the left edge, details and buttons
 * by one from the right edge, so only the name's room changes with the width.
 */
#include "ui/views/library/RowLayout.h"

#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr float playTargetWidth = 38.0f;
constexpr float heartTargetSize = 30.0f;
constexpr float nameLeft = 78.0f;
constexpr float nameGap = 18.0f;
} // namespace

RowPart RowLayout::partAt (juce::Point<int> position, RowKind kind, RowEnd end) const
{
    const auto point = position.toFloat();

    if (kind == RowKind::header || ! bounds.contains (position))
        return RowPart::nothing;

    if (kind == RowKind::addYourOwn)
        return addButtonBounds().contains (point) ? RowPart::addButton : RowPart::nothing;

    if (end == RowEnd::detailsAndMore && moreButton().contains (point))
        return RowPart::more;

    if (end == RowEnd::notUsedButton && notUsedButton().contains (point))
        return RowPart::notUsed;

    // The target is twice the drawn heart's 15 pixels: it spans 43 to 73 from the row's left,
    // clear of the play target, which ends at 38.
    if (heart().withSizeKeepingCentre (heartTargetSize, heartTargetSize).contains (point))
        return RowPart::heart;

    return column (0.0f, playTargetWidth).contains (point) ? RowPart::play : RowPart::body;
}

juce::Rectangle<float> RowLayout::nameRoom (RowEnd end) const
{
    // In a row 800 wide the name runs from 78 to 484 before details that start at 494, or to 698
    // before a "Not used" button that starts at 708.
    const auto keptFree = end == RowEnd::notUsedButton ? 84.0f : 298.0f;
    return column (nameLeft, width() - keptFree - nameGap - nameLeft);
}

juce::Rectangle<float> RowLayout::addButtonBounds() const
{
    // Measured with the font and text that painting uses, leaving 24 pixels at either side of the
    // text.
    const auto buttonWidth = textWidth (addButtonFont(), addYourOwnText) + 48.0f;
    return column ((width() - buttonWidth) / 2.0f, buttonWidth).withTrimmedTop (10.0f).withHeight (40.0f);
}

juce::Font RowLayout::addButtonFont()
{
    return uiFont (13.5f, Weight::semiBold);
}

juce::Rectangle<float> RowLayout::column (float left, float columnWidth) const
{
    return bounds.toFloat().translated (left, 0.0f).withWidth (columnWidth);
}

juce::Rectangle<float> RowLayout::centred (float left, float partWidth, float partHeight) const
{
    return column (left, partWidth).withSizeKeepingCentre (partWidth, partHeight);
}
} // namespace tavrel::ui
