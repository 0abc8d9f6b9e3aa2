#pragma once

#include "ui/MainView.h"

namespace tavrel
{
/** With TAVREL_SCREENSHOT set, writes a picture of the window there after five seconds, and quits a stand-alone. */
class ScreenshotHook final : private juce::Timer
{
public:
    ScreenshotHook (juce::Component& window, ui::MainView&, const App&);

private:
    void timerCallback() override;

    juce::Component& window;
    ui::MainView& mainView;
    const App& app;
    const juce::File file;
    int ticks = 0;
};
} // namespace tavrel
