/*
 * Measures and draws a label and its detail as one centred line; both methods add up the same
 * widths, so they must change together.
 */
#include "ui/widgets/LabelPair.h"

#include "ui/theme/Palette.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr float gap = 9.0f;
}

float LabelPair::width() const
{
    // The gap counts only with a detail: 40 and 20 px give 69.
    return textWidth (labelFont, label) + (detail.isEmpty() ? 0.0f : gap + textWidth (detailFont, detail));
}

void LabelPair::drawCentred (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour labelColour) const
{
    const auto pair = area.withSizeKeepingCentre (width(), area.getHeight());
    drawText (g, label, labelFont, labelColour, pair);
    drawText (g, detail, detailFont, palette::muted, pair.withTrimmedLeft (textWidth (labelFont, label) + gap));
}
} // namespace tavrel::ui
