#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** Whether the release of a mouse button completes a click: it is inside the component, which is enabled. */
bool completesClick (const juce::Component&, const juce::MouseEvent& release);

/** Lets a screen reader press the component while it is enabled. */
juce::AccessibilityActions pressAction (juce::Component&, std::function<void()> press);

/** A button with that action. */
std::unique_ptr<juce::AccessibilityHandler> accessibleButton (juce::Component&, std::function<void()> press);
} // namespace tavrel::ui
