#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** Styles what JUCE draws itself: menus, tooltips, scroll bars and the corner grip. */
class TavrelLookAndFeel : public juce::LookAndFeel_V4
{
public:
    TavrelLookAndFeel();

    juce::Font getPopupMenuFont() override;
    void drawCornerResizer (juce::Graphics&, int width, int height, bool mouseOver, bool dragging) override;
    juce::Rectangle<int> getTooltipBounds (const juce::String& text, juce::Point<int> mouse,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;
};

/** Shows a menu asynchronously. Use this for every menu: one does not take the look of the component that it is
    attached to, and it can outlive the editor's. The callback gets 0 when the menu is dismissed. */
void showMenu (juce::PopupMenu, const juce::PopupMenu::Options&, std::function<void (int itemId)> onResult);
} // namespace tavrel::ui
