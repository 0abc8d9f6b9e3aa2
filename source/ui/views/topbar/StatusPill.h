#pragma once

#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
/** A pill with a dot and a word or two. */
inline void drawStatusPill (juce::Graphics& g, juce::Rectangle<float> pill, juce::Colour fill, const juce::String& text,
                            juce::Colour colour)
{
    fillRounded (g, pill, pill.getHeight() / 2.0f, fill);

    g.setColour (colour);
    g.fillEllipse (pill.getX() + 11.0f, pill.getCentreY() - 3.0f, 6.0f, 6.0f);
    drawText (g, text, uiFont (12.0f, Weight::bold), colour, pill.withTrimmedLeft (22.0f));
}
} // namespace tavrel::ui
