#include "platform/WindowOrigin.h"

// This file alone is built with JUCE_GUI_BASICS_INCLUDE_XHEADERS, which brings the declarations of JUCE's own X
// connection: a connection of our own would take some 20 ms to open.
#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel
{
namespace
{
// A window manager lists an area for each desktop, and there are seldom more than a few dozen.
constexpr long mostCardinalsRead = 4096;

/** One of the desktop's CARDINAL properties on the root window, whole, or none where it is not set. Always read from
    its start: an offset past its end is an X error, and in a host no handler of JUCE's takes it, so Xlib's or the
    host's own ends the host. */
std::optional<std::vector<long>> rootCardinals (::Display* display, const char* name)
{
    auto& x11 = *juce::X11Symbols::getInstance();
    const auto atom = juce::XWindowSystemUtilities::Atoms::getIfExists (display, name);

    if (atom == None)
        return std::nullopt;

    const juce::XWindowSystemUtilities::GetXProperty property (display,
                                                               x11.xRootWindow (display, x11.xDefaultScreen (display)),
                                                               atom, 0, mostCardinalsRead, false, XA_CARDINAL);

    if (! property.success || property.actualFormat != 32)
        return std::nullopt;

    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const long*> (property.data);
    return std::vector<long> (items, items + property.numItems);
}

/** The work area of the current desktop, as the window manager sets it from the panels' struts, in physical pixels.
    None where the list has no area for that desktop. */
std::optional<juce::Rectangle<int>> desktopWorkArea()
{
    const auto* const system = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* const display = system != nullptr ? system->getDisplay() : nullptr;

    if (display == nullptr)
        return std::nullopt;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    const auto current = rootCardinals (display, "_NET_CURRENT_DESKTOP");
    const auto desktop = current && ! current->empty() ? std::max (0L, current->front()) : 0L;
    const auto areas = rootCardinals (display, "_NET_WORKAREA");

    if (! areas || desktop >= (long) areas->size() / 4)
        return std::nullopt;

    const auto* const area = areas->data() + 4 * desktop;
    return juce::Rectangle<int> ((int) area[0], (int) area[1], (int) area[2], (int) area[3]);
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
