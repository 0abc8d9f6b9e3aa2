#pragma once

#include "ui/widgets/Hardware.h"

namespace tavrel::ui
{
/** A toggle with a sliding knob. It starts at its proper size. */
class Switch : public Hardware, private juce::Timer
{
public:
    static constexpr int width = 42;
    static constexpr int height = 26;

    Switch();

    /** Called when the user flips it. */
    std::function<void (bool on)> onChange;

    /** Does not call onChange. The knob jumps unless asked to animate while on screen. */
    void setOn (bool shouldBeOn, bool animate);
    bool isOn() const { return on; }

    void mouseUp (const juce::MouseEvent&) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    void draw (juce::Graphics&) override;
    void timerCallback() override;
    void settle();
    void flip();
    float restingPosition() const { return on ? 1.0f : 0.0f; }

    bool on = false;
    float position = 0.0f;
    float from = 0.0f;
    double startMs = 0.0;
};
} // namespace tavrel::ui
