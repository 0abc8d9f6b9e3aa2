#include "platform/WindowOrigin.h"

// This file alone is built with JUCE_GUI_BASICS_INCLUDE_XHEADERS, which brings the declarations of JUCE's own X
// connection: a connection of our own would take some 20 ms to open.
#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel
{
std::optional<juce::Point<int>> windowOriginOnScreen (void* nativeHandle)
{
    const auto* const system = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* const display = system != nullptr ? system->getDisplay() : nullptr;

    if (display == nullptr || nativeHandle == nullptr)
        return std::nullopt;

    auto& x11 = *juce::X11Symbols::getInstance();
    const auto window = static_cast<::Window> (reinterpret_cast<juce::pointer_sized_uint> (nativeHandle));
    int x = 0, y = 0;
    ::Window child = 0;

    const juce::XWindowSystemUtilities::ScopedXLock lock;

    if (! x11.xTranslateCoordinates (display, window, x11.xRootWindow (display, x11.xDefaultScreen (display)), 0, 0, &x,
                                     &y, &child))
        return std::nullopt;

    return juce::Desktop::getInstance().getDisplays().physicalToLogical (juce::Point (x, y));
}
} // namespace tavrel
