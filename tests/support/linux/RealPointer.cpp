/*
 * Moves and clicks the X server's own pointer with XTest requests, which the server turns into
 * ordinary input events. The last target is kept as the start of the next drag, and each request
 * is synchronised with the server before the method goes on.
 */
#include "support/linux/RealPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace tavrel::test
{
namespace
{
constexpr unsigned int leftButton = 1;
constexpr int stepsOfADrag = 8;

::Display* asDisplay (void* display)
{
    return static_cast<::Display*> (display);
}
} // namespace

RealPointer::RealPointer() : display (XOpenDisplay (nullptr))
{
    if (display == nullptr)
        throw std::runtime_error ("The display could not be opened");
}

RealPointer::~RealPointer()
{
    XCloseDisplay (asDisplay (display));
}

void RealPointer::moveTo (juce::Point<int> target)
{
    position = target;
    XTestFakeMotionEvent (asDisplay (display), -1, target.x, target.y, CurrentTime);
    flush();
}

void RealPointer::dragTo (juce::Point<int> target)
{
    // A copy, because moveTo overwrites position at every step.
    const auto start = position;

    // Multiplying before dividing lands the eighth step exactly on the target: 30 pixels go 3, 7,
    // 11, 15 and so on to 30.
    for (int step = 1; step <= stepsOfADrag; ++step)
        moveTo (start + (target - start) * step / stepsOfADrag);
}

void RealPointer::press()
{
    XTestFakeButtonEvent (asDisplay (display), leftButton, True, CurrentTime);
    flush();
}

void RealPointer::release()
{
    XTestFakeButtonEvent (asDisplay (display), leftButton, False, CurrentTime);
    flush();
}

void RealPointer::flush()
{
    XSync (asDisplay (display), False);
}
} // namespace tavrel::test
