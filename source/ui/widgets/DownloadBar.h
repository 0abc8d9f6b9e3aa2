#pragma once

#include "ui/widgets/Hardware.h"

#include <optional>

namespace tavrel::ui
{
enum class BarMode
{
    button = 0,
    progress = 1,
    drag = 2,
    idle = 3
};

/** The stage's big key: a button, then a progress bar, then the handle that a vocal is dragged out by. */
class DownloadBar : public Hardware
{
public:
    struct State
    {
        BarMode mode = BarMode::idle;
        juce::String label;
        juce::String detail;
        float progress = 0.0f;
        bool accent = false; // a glow, an outline and a bold label
    };

    /** Called in button mode only. */
    std::function<void()> onClick;

    /** Called in drag mode only, once per press, when the pointer has moved far enough. */
    std::function<void()> onDragOut;

    /** Ignores a change of progress that is too small to see. */
    void setState (const State&);
    const State& getState() const { return state; }

    /** Strengthens the accent, to draw the eye. */
    void setPulse (bool shouldPulse) { change (pulse, shouldPulse); }
    bool isPulsing() const { return pulse; }

    /** Starts the short swell that marks a finished download. */
    void markFinished();

    /** The owner calls this on every frame. It repaints only during the swell. */
    void tick();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    void draw (juce::Graphics&) override;
    juce::Rectangle<float> drawKey (juce::Graphics&) const;
    void drawTexts (juce::Graphics&, juce::Rectangle<float> face) const;
    void click();

    State state;
    bool pulse = false;
    bool pressed = false;
    bool dragStarted = false;
    std::optional<double> finishedAt; // only during the swell
};
} // namespace tavrel::ui
