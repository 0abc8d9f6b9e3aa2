#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::ui
{
enum class Glyph
{
    play = 0,
    pause = 1,
    chevron = 2,
    settings = 3,
    cross = 4,
    check = 5,
    minus = 6,
    plus = 7,
    grip = 8,
    heart = 9,
    heartFilled = 10,
    reverse = 11,
    folder = 12
};

/** Fills the largest square in the middle of the bounds. Only the grip keeps one size, and starts at their left. */
void paintGlyph (juce::Graphics&, Glyph, juce::Rectangle<float> bounds, juce::Colour);

/** The same through the picture cache. */
void drawGlyphCached (juce::Graphics&, Glyph, juce::Rectangle<float> bounds, juce::Colour);
} // namespace tavrel::ui
