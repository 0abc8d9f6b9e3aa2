/*
 * Declares a button made of nothing but text, which its owner sizes, with preferredWidth() as a
 * guide, and hears from through onClick. The text and its size are fixed at construction, so
 * another text needs another button.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** A line of text that can be clicked. */
class TextButton : public juce::Component, public juce::SettableTooltipClient
{
public:
    TextButton (const juce::String& label, float textSize);

    std::function<void()> onClick;

    const juce::String& getLabel() const { return label; }
    int preferredWidth() const;

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    const juce::String label;
    const float textSize;
    bool hovered = false;
};
} // namespace tavrel::ui
