#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace tavrel::ui
{
/** The outlines of a catalogue code at one size. Digits stand in cells of one width, so that codes line up. */
struct CodeGlyphs
{
    explicit CodeGlyphs (float size);

    juce::Path prefix;                 // its bounds start at (0, 0)
    std::array<juce::Path, 10> digits; // centred on x = 0, with the baseline at y = 0
    float digitAdvance = 0.0f;
    float digitTop = 0.0f;
    float digitBottom = 0.0f;
};
} // namespace tavrel::ui
