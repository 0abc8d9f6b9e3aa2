#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::ui
{
/** The background for one size and scale. Making it touches no shared cache, so any thread may. */
struct BackgroundPictures
{
    /** Makes all but the glow. */
    static BackgroundPictures render (juce::Rectangle<int> bounds, float scale);

    void addGlow();

    juce::Rectangle<int> bounds;
    float scale = 0.0f;
    juce::Image blobs, shadows; // the blurred layers, at half resolution
    juce::Image base, glow;     // everything flattened, with dimmer and brighter blobs
};
} // namespace tavrel::ui
