#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::test
{
/** Moves a window of JUCE's on the X server, as a window manager does while it places a window: JUCE learns of it only
    from the events that it has yet to read. The position is in the screen's pixels. */
void moveBehindJucesBack (void* nativeHandle, juce::Point<int> topLeft);
} // namespace tavrel::test
