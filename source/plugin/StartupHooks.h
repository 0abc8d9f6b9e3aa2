#pragma once

#include "ui/MainView.h"

namespace tavrel
{
/** The environment variables that put a new window into a given state, for screenshots and for trying things out. */
class StartupHooks final : private juce::Timer
{
public:
    StartupHooks (App& appToSetUp, ui::MainView& viewToSetUp) : app (appToSetUp), mainView (viewToSetUp) {}

    /** TAVREL_SCALE, not yet clamped. A text that is no number reads as 0. */
    static std::optional<float> scale();

    /** TAVREL_KEY, _TAB, _IMPORT, _REVERSE, _SELECT with _PLAY, and _SHEET, in this order. On a first start the vocal
        is not known until the catalogue has arrived, so the last three wait for that. */
    void apply();

private:
    void timerCallback() override;

    App& app;
    ui::MainView& mainView;

    juce::String vocalId;
    bool play = false;
    std::optional<ui::SheetName> sheet;
};
} // namespace tavrel
