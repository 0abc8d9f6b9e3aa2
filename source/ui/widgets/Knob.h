#pragma once

#include "ui/widgets/Hardware.h"

#include <array>

namespace tavrel::ui
{
/** A dial from 0 to 100 that glows brighter as it turns up. A double click turns it to 0. */
class Knob : public Hardware
{
public:
    Knob();

    std::function<void (float value)> onChange;

    /** Called at the end of every gesture, whether or not it changed the value. */
    std::function<void (float value)> onChangeEnd;

    /** With any notification but dontSendNotification, a change calls onChange at once. */
    void setValue (float, juce::NotificationType);
    float getValue() const { return value; }

    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    static constexpr int glowSteps = 60;

    void draw (juce::Graphics&) override;
    void drawGlow (juce::Graphics&);
    void endGestureAt (float lastValue);

    float value = 50.0f;
    float dragStart = 0.0f;
    juce::Image baseGlow;
    std::array<juce::Image, glowSteps> arcGlows;
};
} // namespace tavrel::ui
