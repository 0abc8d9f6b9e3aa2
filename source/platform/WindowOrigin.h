#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace tavrel
{
/** Where the system has this native window's top-left corner on the screen now, in JUCE's logical pixels. None where
    JUCE asks the system each time itself. On Linux, JUCE learns where the window of a host that holds ours stands
    only when our own window changes its size, so until then it takes ours for one at the screen's corner. */
std::optional<juce::Point<int>> windowOriginOnScreen (void* nativeHandle);

/** The part of the display that windows may take, without the desktop's panels, in JUCE's logical pixels. JUCE 7.0.5
    on Linux gives the whole monitor for it, so there the desktop's own work area is taken, within the monitor. */
juce::Rectangle<int> workAreaOf (const juce::Displays::Display&);
} // namespace tavrel
