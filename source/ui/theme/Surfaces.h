#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::ui
{
/** A recess with a shadow along its inner edge. */
void drawWell (juce::Graphics&, juce::Rectangle<float>, float cornerRadius, juce::Colour);

struct KeyCapBody
{
    float cornerRadius = 11.0f;
    bool pressed = false;
    float travel = 3.0f; // how far the face sinks, and how much of the base shows below it until then
    bool flat = false;   // while not pressed: no shadow, and 2 px of base
};

/** Returns the face, which lies lower while pressed. The base and the shadow reach outside the rectangle. */
juce::Rectangle<float> drawKeyCapBody (juce::Graphics&, juce::Rectangle<float>, const KeyCapBody&);

void drawFocusRing (juce::Graphics&, juce::Rectangle<float>, float cornerRadius);

void fillRounded (juce::Graphics&, juce::Rectangle<float>, float cornerRadius, juce::Colour);

/** An outline that stays within the rectangle: its middle is inset by half the thickness. */
void outlineInside (juce::Graphics&, juce::Rectangle<float>, float cornerRadius, float thickness, juce::Colour);

juce::Path roundedPath (juce::Rectangle<float>, float cornerRadius);

/** Curved joints and rounded ends. */
juce::PathStrokeType roundStroke (float thickness);
} // namespace tavrel::ui
