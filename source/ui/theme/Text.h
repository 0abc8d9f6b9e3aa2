#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
enum class Weight
{
    medium = 0,
    semiBold = 1,
    bold = 2
};

inline constexpr float usualTracking = -0.015f;

/** Every font comes from here. Ask for another weight instead of calling boldened(), which gives a system font. */
juce::Font uiFont (float size, Weight, float tracking = usualTracking);

float textWidth (const juce::Font&, const juce::String& text);

enum class Overflow
{
    cut,
    ellipsis
};

/** Draws one line. */
void drawText (juce::Graphics&, const juce::String& text, const juce::Font&, juce::Colour, juce::Rectangle<float> area,
               juce::Justification = juce::Justification::centredLeft, Overflow = Overflow::cut);
void drawText (juce::Graphics&, const juce::String& text, const juce::Font&, juce::Colour, juce::Rectangle<int> area,
               juce::Justification = juce::Justification::centredLeft, Overflow = Overflow::cut);

/** Draws up to so many lines, never squeezing the letters. */
void drawLines (juce::Graphics&, const juce::String& text, const juce::Font&, juce::Colour, juce::Rectangle<int> area,
                juce::Justification, int maxLines);

/** Centred and wrapped by words. Draw it into an area of the same width. */
juce::TextLayout layOutParagraph (const juce::String& text, const juce::Font&, juce::Colour, float width,
                                  float extraLineSpacing = 0.0f);

/** Leaves only the text, the selection and the caret, for a field that sits in a well drawn by its parent. One line is
    centred vertically, so make the editor multi-line first if it is to be. */
void styleTextEditor (juce::TextEditor&, const juce::Font&, juce::Colour textColour);

/** A middle dot between spaces. */
juce::String dotSeparator();

/** A right-pointing angle between spaces. */
juce::String pathSeparator();

/** "+2", "0", or the number after a true minus sign. */
juce::String signedText (int number);
} // namespace tavrel::ui
