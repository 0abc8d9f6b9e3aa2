/*
 * Decides when a mouse release or a screen reader's press counts as a click, so that widgets share
 * one rule. accessibleButton() builds on pressAction().
 */
#include "ui/widgets/Clicks.h"

namespace tavrel::ui
{
bool completesClick (const juce::Component& component, const juce::MouseEvent& release)
{
    return component.isEnabled() && component.getLocalBounds().toFloat().contains (release.position);
}

juce::AccessibilityActions pressAction (juce::Component& component, std::function<void()> press)
{
    // The lambda holds the component by reference, so these actions must not outlive it.
    return juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press,
                                                   [&component, press = std::move (press)]
                                                   {
                                                       // Checked at each press, as the component may be
                                                       // disabled after its handler was made.
                                                       if (component.isEnabled())
                                                           press();
                                                   });
}

std::unique_ptr<juce::AccessibilityHandler> accessibleButton (juce::Component& component, std::function<void()> press)
{
    return std::make_unique<juce::AccessibilityHandler> (component, juce::AccessibilityRole::button,
                                                         pressAction (component, std::move (press)));
}
} // namespace tavrel::ui
