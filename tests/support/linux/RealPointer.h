#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::test
{
/** The display's own pointer and its left button, worked through the X server as a hand would work them. For what
    only the system sees, such as a drag of files out of the window, which Window's events cannot start or end.

    Mixed with Window's gestures, the two pointers would send events between each other's. */
class RealPointer
{
public:
    RealPointer();
    ~RealPointer();

    /** In the desktop's coordinates. */
    void moveTo (juce::Point<int>);

    /** Moves there in a few steps with the button held, as a drag does. */
    void dragTo (juce::Point<int>);

    void press();
    void release();

private:
    void flush();

    void* display;
    juce::Point<int> position;

    JUCE_DECLARE_NON_COPYABLE (RealPointer)
};
} // namespace tavrel::test
