#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace tavrel
{
/** Where the system has this native window's top-left corner on the screen now, in JUCE's logical pixels. None where
    JUCE asks the system each time itself. On Linux, JUCE learns where the window of a host that holds ours stands
    only when our own window changes its size, so until then it takes ours for one at the screen's corner. */
std::optional<juce::Point<int>> windowOriginOnScreen (void* nativeHandle);
} // namespace tavrel
