/*
 * A button whose label, title and preferred width all follow from one optional key. The flags
 * behind its look change only through change(), so each real change repaints.
 */
#pragma once

#include "library/model/Key.h"
#include "ui/widgets/Hardware.h"

namespace tavrel::ui
{
/** Shows the key of the user's beat, or invites them to set it. */
class KeyButton final : public Hardware
{
public:
    KeyButton();

    std::function<void()> onClick;

    void setKey (const std::optional<Key>&);
    juce::String getLabel() const;
    // Follows the label, and setKey() does not resize the button, so an owner that uses this width
    // must ask again after the key changes.
    int preferredWidth() const;

    void mouseEnter (const juce::MouseEvent&) override { change (hovered, true); }
    void mouseExit (const juce::MouseEvent&) override { change (hovered, false); }
    void mouseDown (const juce::MouseEvent&) override { change (pressed, true); }
    void mouseUp (const juce::MouseEvent&) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    void draw (juce::Graphics&) override;
    float prefixWidth() const;

    std::optional<Key> key;
    bool hovered = false;
    bool pressed = false;
};
} // namespace tavrel::ui
