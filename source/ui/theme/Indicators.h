#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace tavrel::ui
{
/** Turns with the UI clock, for as long as its owner keeps repainting. */
void drawSpinner (juce::Graphics&, juce::Rectangle<float>);

/** Three bars that rise and fall with the UI clock, standing on the rectangle's bottom. */
void drawPlayingBars (juce::Graphics&, juce::Rectangle<float>);

/** A waveform of bars from peaks of 0..1, in the current colour or gradient. */
void drawPeaks (juce::Graphics&, std::span<const float> peaks, juce::Rectangle<float>, int barCount,
                bool reversed = false);
} // namespace tavrel::ui
