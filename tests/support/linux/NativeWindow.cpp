#include "support/linux/NativeWindow.h"

#include <X11/Xlib.h>

namespace tavrel::test
{
void moveBehindJucesBack (void* nativeHandle, juce::Point<int> topLeft)
{
    auto* const display = XOpenDisplay (nullptr);

    if (display == nullptr)
        throw std::runtime_error ("The display could not be opened");

    XMoveWindow (display, (::Window) reinterpret_cast<juce::pointer_sized_uint> (nativeHandle), topLeft.x, topLeft.y);
    XSync (display, False);
    XCloseDisplay (display);
}
} // namespace tavrel::test
