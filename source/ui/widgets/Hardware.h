#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** The base of the controls that look like hardware, whose shadows, bases and badges reach outside their bounds.
    Their setters repaint only when something changed, so a view may call them on every refresh. None of them takes the
    keyboard focus, and none reacts while it or a parent is disabled. */
class Hardware : public juce::Component, public juce::SettableTooltipClient, private juce::ComponentListener
{
public:
    Hardware();
    ~Hardware() override;

    /** Repaints the widget and all that it draws around itself. Use this in place of repaint(). */
    void update();

    void paint (juce::Graphics&) final;
    void enablementChanged() override;

protected:
    /** Takes the place of paint(), and is not clipped to the bounds. */
    virtual void draw (juce::Graphics&) = 0;

    /** Stores the value and updates, unless it is the one already there. True when it changed. */
    template <typename Value>
    bool change (Value& member, const std::type_identity_t<Value>& value)
    {
        if (member == value)
            return false;

        member = value;
        update();
        return true;
    }

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void componentVisibilityChanged (juce::Component&) override;
    void repaintAround (juce::Rectangle<int> boundsInParent);

    juce::Rectangle<int> lastBounds;
};
} // namespace tavrel::ui
