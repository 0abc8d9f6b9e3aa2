/*
 * Lays out a set of texts as one row or a grid, and lets the user pick one by pressing it.
 * getSegmentBounds() is the one source of geometry: segmentAt() searches it to turn a mouse
 * position into an index, and draw() uses it to place the key and the texts. The mouse handlers
 * keep hoverIndex for highlights and tooltips.
 */
#include "ui/widgets/Segmented.h"

#include "ui/theme/Palette.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"

#include <numeric>

namespace tavrel::ui
{
namespace
{
constexpr int inset = 3;
constexpr int gap = 4;
constexpr float keyCornerRadius = 9.0f;

float gapsBetween (int count)
{
    return (float) (gap * (count - 1));
}
} // namespace

Segmented::Segmented (juce::StringArray itemTexts, float size, float padding)
    : items (std::move (itemTexts)), textSize (size)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);

    // Reads the member, since itemTexts has been moved from. The font must match the one in
    // draw(), or texts may not fit their segments.
    for (const auto& item : items)
        naturalWidths.push_back (textWidth (uiFont (textSize, Weight::semiBold), item) + 2.0f * padding);
}

int Segmented::preferredWidth() const
{
    return juce::roundToInt (2 * inset + naturalRowWidth());
}

int Segmented::preferredHeight() const
{
    const auto rowHeight = juce::roundToInt (1.2f * textSize + 14.0f);
    // Each row brings a gap and the last one is taken off again. Text of size 13 gives rows of 30
    // px, so one row needs 36 px and two need 70.
    return 2 * inset + rowCount() * (rowHeight + gap) - gap;
}

juce::Rectangle<float> Segmented::getSegmentBounds (int index) const
{
    // An index such as -1 gets an empty rectangle. This also keeps the division by items.size()
    // below from meeting zero.
    if (! juce::isPositiveAndBelow (index, items.size()))
        return {};

    const auto inner = getLocalBounds().reduced (inset).toFloat();

    if (columns > 0)
    {
        const auto cell = inner.withSize ((inner.getWidth() - gapsBetween (columns)) / (float) columns,
                                          (inner.getHeight() - gapsBetween (rowCount())) / (float) rowCount());
        return cell.translated ((float) (index % columns) * (cell.getWidth() + gap),
                                (float) (index / columns) * (cell.getHeight() + gap));
    }

    // Spare width is shared equally. With 200 px inside and three items of 50, 158 are needed, so
    // each gets 14 more and the second starts at 68. In a track that is too narrow the share is 0
    // and items keep their natural widths.
    const auto share = std::max (0.0f, (inner.getWidth() - naturalRowWidth()) / (float) items.size());
    const auto before = std::accumulate (naturalWidths.begin(), naturalWidths.begin() + index, 0.0f);
    return inner.withWidth (naturalWidths[(size_t) index] + share)
        .translated (before + (float) index * (share + gap), 0.0f);
}

juce::String Segmented::getTooltip()
{
    // The const operator gives an empty string for an index out of range, which covers -1 and
    // items without a description.
    const auto& description = std::as_const (descriptions)[hoverIndex];
    return description.isNotEmpty() ? description : Hardware::getTooltip();
}

void Segmented::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void Segmented::mouseMove (const juce::MouseEvent& event)
{
    change (hoverIndex, segmentAt (event.position));
}

void Segmented::mouseExit (const juce::MouseEvent&)
{
    change (hoverIndex, -1);
}

void Segmented::mouseDown (const juce::MouseEvent& event)
{
    const auto index = segmentAt (event.position);

    // change() must come last, as it already selects the item; pressing the chosen item again
    // calls nothing.
    if (isEnabled() && index >= 0 && change (selected, index))
        juce::NullCheckedInvocation::invoke (onChange, index);
}

void Segmented::draw (juce::Graphics& g)
{
    drawWell (g, getLocalBounds().toFloat(), 12.0f, palette::track);

    const auto key = getSegmentBounds (selected);
    drawSoftShadow (g, key, keyCornerRadius,
                    { .offsetY = 4, .blur = 10, .spread = -5, .colour = withAlphaByte (palette::deepBlue, 76) });
    drawKeyCapBody (g, key, { .cornerRadius = keyCornerRadius, .travel = 2, .flat = true });

    const auto font = uiFont (textSize, Weight::semiBold);

    for (int index = 0; index < items.size(); ++index)
    {
        const auto strong = index == selected || (index == hoverIndex && isEnabled());
        drawText (g, items[index], font, strong ? palette::ink : palette::faint, getSegmentBounds (index),
                  juce::Justification::centred);
    }
}

int Segmented::segmentAt (juce::Point<float> point) const
{
    // Growing each segment by half the gap makes neighbours meet, so a press between two keys
    // still finds one.
    for (int index = 0; index < items.size(); ++index)
        if (getSegmentBounds (index).expanded (gap / 2.0f).contains (point))
            return index;

    return -1;
}

int Segmented::rowCount() const
{
    // Rounds up: five items in two columns need three rows.
    return columns > 0 ? (items.size() + columns - 1) / columns : 1;
}

float Segmented::naturalRowWidth() const
{
    return std::accumulate (naturalWidths.begin(), naturalWidths.end(), gapsBetween (items.size()));
}
} // namespace tavrel::ui
