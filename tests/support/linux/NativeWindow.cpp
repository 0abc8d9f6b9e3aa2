#include "support/linux/NativeWindow.h"

#include "platform/WindowOrigin.h"

#include <X11/Xlib.h>

namespace tavrel::test
{
void moveBehindJucesBack (void* nativeHandle, juce::Point<int> topLeft)
{
    // A question on JUCE's own connection sends first whatever it still holds, such as where JUCE put the window: the
    // move comes after it, as a window manager's does.
    [[maybe_unused]] const auto asked = windowOriginOnScreen (nativeHandle);

    auto* const display = XOpenDisplay (nullptr);

    if (display == nullptr)
        throw std::runtime_error ("The display could not be opened");

    XMoveWindow (display, (::Window) reinterpret_cast<juce::pointer_sized_uint> (nativeHandle), topLeft.x, topLeft.y);
    XSync (display, False);
    XCloseDisplay (display);
}
} // namespace tavrel::test
