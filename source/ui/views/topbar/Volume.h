#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** A small slider for the output's level. Under the pointer, its speaker gives way to the value. */
class Volume final : public juce::Component, public juce::SettableTooltipClient
{
public:
    Volume();

    std::function<void (float db)> onChange;

    /** Does not call onChange. */
    void setValue (float db);
    float getValue() const { return value; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent& event) override { mouseDrag (event); }
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override { choose (0.0f); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void choose (float db);
    juce::Rectangle<float> track() const;
    void paintSpeaker (juce::Graphics&) const;
    void paintSlider (juce::Graphics&) const;

    float value = 0.0f;
};
} // namespace tavrel::ui
