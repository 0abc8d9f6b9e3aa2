#pragma once

#include "ui/views/library/ListTexts.h"
#include "ui/views/library/Picks.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** The scrolling rows of the library panel. Whatever the catalogue's size, it works on the rows in view only. */
class VocalList final : public juce::Component, public juce::TooltipClient
{
public:
    VocalList (App&, Account&);

    std::function<void()> onAddYourOwn;
    std::function<void (const juce::String& vocalId)> onRename;

    /** These three show from the next update(), so that no previews are fetched for a view that nobody sees. */
    void setRows (ListRows, std::optional<EmptyMessage>);
    void scrollToTop() { scroll = 0; }
    void centreIfOutOfView (const juce::String& vocalId);

    /** Reads the model for the rows in view, and repaints those that have changed. */
    void update();
    void tick();

    /** Plays the next vocal down (+1) or up (-1). False at the end of the list. */
    bool moveSelection (int delta);

    int visibleHeight() const;
    const std::vector<RowLook>& getRowsInView() const { return shown.rows; }
    const std::optional<EmptyMessage>& getEmptyMessage() const { return shown.message; }

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent& event) override { pointAt (event.getPosition()); }
    void mouseMove (const juce::MouseEvent& event) override { pointAt (event.getPosition()); }
    void mouseExit (const juce::MouseEvent&) override { pointAt (std::nullopt); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    juce::String getTooltip() override;

private:
    /** All that paint() reads. */
    struct Picture
    {
        std::vector<RowLook> rows;
        std::optional<EmptyMessage> message;
        int scroll = 0, contentHeight = 0;
    };

    juce::Range<int> view() const { return { scroll, scroll + visibleHeight() }; }
    const RowLook* rowAt (std::optional<juce::Point<int>>) const;
    Picture currentPicture() const;
    void show (Picture);
    void sendListOrder();

    void pointAt (std::optional<juce::Point<int>>);
    void updateCursor();
    void playRow (const juce::String& vocalId);
    void pickRow (const juce::String& vocalId, juce::ModifierKeys);
    void showRowMenu (const juce::String& vocalId, juce::Point<int> screenPosition);

    void paintMessage (juce::Graphics&) const;
    void paintScrollMarks (juce::Graphics&) const;

    App& app;
    Account& account;

    ListRows rows;
    std::optional<EmptyMessage> message;
    Picks picks;
    int scroll = 0;
    std::optional<juce::Point<int>> lastMouse;

    Picture shown;
    juce::StringArray listOrder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VocalList)
};
} // namespace tavrel::ui
