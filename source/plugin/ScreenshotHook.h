#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel
{
class App;

/** With TAVREL_SCREENSHOT set, writes a picture of the window there after five seconds, and quits a stand-alone. */
class ScreenshotHook final : private juce::Timer
{
public:
    ScreenshotHook (juce::Component& window, const App&);

private:
    void timerCallback() override;

    juce::Component& window;
    const App& app;
    const juce::File file;
    int ticks = 0;
};
} // namespace tavrel
