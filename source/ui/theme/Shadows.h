#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::ui
{
/** As a CSS box shadow: the shape grows by the spread, moves down by the offset and is blurred. */
struct Shadow
{
    float offsetY = 0.0f;
    float blur = 0.0f;
    float spread = 0.0f;
    juce::Colour colour;
};

void drawSoftShadow (juce::Graphics&, juce::Rectangle<float>, float cornerRadius, const Shadow&);

/** The same without the picture cache. Any thread. */
void drawSoftShadowDirect (juce::Graphics&, juce::Rectangle<float>, float cornerRadius, const Shadow&);

/** Keeps a shadow from showing through a translucent card, until the graphics state is restored. Any thread. */
void clipToOutside (juce::Graphics&, juce::Rectangle<float> card, float cornerRadius, float margin);

enum class Caching
{
    direct,
    cached
};

/** The two-layer shadow of a panel, only outside it. Any thread when drawn direct. */
void drawCardShadow (juce::Graphics&, juce::Rectangle<float>, float cornerRadius, Caching);
} // namespace tavrel::ui
