#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::ui
{
/** As large as fits, at the left and vertically centred. */
void drawWordmark (juce::Graphics&, juce::Rectangle<float> area);

/** The black "TVL" chip, then the number in the colour with at least four digits. Returns the width taken. */
float drawCatalogCode (juce::Graphics&, int number, float left, float centreY, float size, juce::Colour);

float catalogCodeWidth (int number, float size);
} // namespace tavrel::ui
