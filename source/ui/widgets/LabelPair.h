#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::ui
{
/** A key's label with an optional grey detail after it. */
struct LabelPair
{
    juce::String label;
    juce::Font labelFont;
    juce::String detail;
    juce::Font detailFont;

    float width() const;
    void drawCentred (juce::Graphics&, juce::Rectangle<float> area, juce::Colour labelColour) const;
};
} // namespace tavrel::ui
