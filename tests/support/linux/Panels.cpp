/*
 * Sets two properties of the X server's root window with xprop and removes them at the end, since
 * they would outlive this process.
 */
#include "support/linux/Panels.h"

namespace tavrel::test
{
namespace
{
void xprop (juce::StringArray arguments)
{
    // Inserted back to front, so that the command begins with xprop -root.
    arguments.insert (0, "-root");
    arguments.insert (0, "xprop");
    juce::ChildProcess program;

    if (! program.start (arguments) || ! program.waitForProcessToFinish (10000) || program.getExitCode() != 0)
        throw std::runtime_error ("xprop failed");
}
} // namespace

DesktopPanels::DesktopPanels (juce::Rectangle<int> area, int currentDesktop) : workArea (area)
{
    const auto numbers = juce::StringArray { juce::String (workArea.getX()), juce::String (workArea.getY()),
                                             juce::String (workArea.getWidth()), juce::String (workArea.getHeight()) };
    // Four 32-bit numbers, x, y, width and height: by default "0, 32, 1920, 968".
    xprop ({ "-format", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", numbers.joinIntoString (", ") });
    xprop ({ "-format", "_NET_CURRENT_DESKTOP", "32c", "-set", "_NET_CURRENT_DESKTOP", juce::String (currentDesktop) });
}

DesktopPanels::~DesktopPanels()
{
    xprop ({ "-remove", "_NET_WORKAREA" });
    xprop ({ "-remove", "_NET_CURRENT_DESKTOP" });
}
} // namespace tavrel::test
