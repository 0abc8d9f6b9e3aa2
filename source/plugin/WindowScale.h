#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

/** The window's size as a multiple of the main view's. */
namespace tavrel
{
/** How far short of the work area's right and bottom edges a fitted window ends. */
inline constexpr int displayMargin = 8;

/** Within the range that a project can save, and no more than the limit unless that is below the range. */
float clampScale (float scale, float limit = std::numeric_limits<float>::max());

float scaleForWidth (int width);

/** The same rectangle, sized for the scale. */
juce::Rectangle<int> withScale (juce::Rectangle<int> window, float scale);

/* The window and the work area are in the screen's units, and the scales in the editor's own: under a host's content
   scale, the screen shows the editor onScreen times as large as its own size. */

/** The largest scale at which a window with this top-left corner ends a little short of the work area's edges. */
float scaleLimit (juce::Point<int> windowTopLeft, juce::Rectangle<int> workArea, float onScreen = 1.0f);

/** For a window on the screen that passes the work area less the margin, the largest scale that fits from where it
    stands; none for one that fits. */
std::optional<float> scaleToFitFrom (juce::Rectangle<int> window, juce::Rectangle<int> workArea, float onScreen = 1.0f);

/** How far a frame that passes the work area's top or left edge, as under a desktop's panel, must move to stand inside
    them. Its bottom and right are left to the fit. */
juce::Point<int> offsetIntoWorkArea (juce::Rectangle<int> frame, juce::Rectangle<int> workArea);
} // namespace tavrel
