#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::ui
{
/** As large as fits, at the left and vertically centred. */
void drawWordmark (juce::Graphics&, juce::Rectangle<float> area);

/** The black "TVL" chip, then the digits in the colour. Any other character of the text is left out. Returns the
    width taken. */
float drawCatalogCode (juce::Graphics&, const juce::String& digits, float left, float centreY, float size,
                       juce::Colour);

float catalogCodeWidth (const juce::String& digits, float size);
} // namespace tavrel::ui
