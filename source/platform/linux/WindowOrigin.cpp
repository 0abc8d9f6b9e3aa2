#include "platform/WindowOrigin.h"

// This file alone is built with JUCE_GUI_BASICS_INCLUDE_XHEADERS, which brings the declarations of JUCE's own X
// connection: a connection of our own would take some 20 ms to open.
#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel
{
namespace
{
/** One of the desktop's CARDINAL properties on the root window, as long as it has that many. */
std::optional<std::vector<long>> rootCardinals (::Display* display, const char* name, long offset, long count)
{
    auto& x11 = *juce::X11Symbols::getInstance();
    const auto atom = juce::XWindowSystemUtilities::Atoms::getIfExists (display, name);

    if (atom == None)
        return std::nullopt;

    const juce::XWindowSystemUtilities::GetXProperty property (
        display, x11.xRootWindow (display, x11.xDefaultScreen (display)), atom, offset, count, false, XA_CARDINAL);

    if (! property.success || property.actualFormat != 32 || property.numItems < (unsigned long) count)
        return std::nullopt;

    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const long*> (property.data);
    return std::vector<long> (items, items + count);
}

/** The work area of the current desktop, as the window manager sets it from the panels' struts, in physical pixels. */
std::optional<juce::Rectangle<int>> desktopWorkArea()
{
    const auto* const system = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* const display = system != nullptr ? system->getDisplay() : nullptr;

    if (display == nullptr)
        return std::nullopt;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    const auto current = rootCardinals (display, "_NET_CURRENT_DESKTOP", 0, 1);
    const auto desktop = current ? std::max (0L, current->front()) : 0L;
    const auto area = rootCardinals (display, "_NET_WORKAREA", 4 * desktop, 4);

    if (! area)
        return std::nullopt;

    return juce::Rectangle<int> ((int) (*area)[0], (int) (*area)[1], (int) (*area)[2], (int) (*area)[3]);
}
} // namespace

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

juce::Rectangle<int> workAreaOf (const juce::Displays::Display& shown)
{
    // JUCE says in its source that it does not ask for the work area on Linux. Should a later one ask, it is its own.
    if (shown.userArea != shown.totalArea)
        return shown.userArea;

    const auto desktop = desktopWorkArea();
    const auto within =
        desktop
            ? shown.totalArea.getIntersection (juce::Desktop::getInstance().getDisplays().physicalToLogical (*desktop))
            : juce::Rectangle<int>();

    return within.isEmpty() ? shown.userArea : within;
}
} // namespace tavrel
