#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** Offers a newer version. The cross at its right end dismisses it. */
class UpdatePill final : public juce::Component, public juce::SettableTooltipClient
{
public:
    UpdatePill();

    std::function<void()> onClick;
    std::function<void()> onDismiss;

    void paint (juce::Graphics&) override;
    void mouseUp (const juce::MouseEvent&) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    juce::Rectangle<float> dismissArea() const;
};
} // namespace tavrel::ui
