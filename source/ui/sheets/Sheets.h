#pragma once

#include "ui/View.h"

namespace tavrel::ui
{
/** Dims the window and shows one card over it at a time. Hidden while there is none. While a card is open it keeps
    the keyboard: what lies behind it is out of reach. */
class Sheets final : public View, private juce::Timer, private juce::FocusChangeListener
{
public:
    class Panel;

    Sheets (App&, Account&);
    ~Sheets() override;

    /** Called when a sheet starts to close. */
    std::function<void()> onClosed;

    /** Deletes the present card at once, so a card must use Panel::openOther instead. */
    void show (SheetName, const juce::String& argument = {});

    /** The card lives on until it has faded out, so it may call this itself. */
    void close();

    /** None from the moment a sheet starts to close. */
    std::optional<SheetName> getCurrentName() const { return currentName; }
    bool isOpen() const { return currentName.has_value(); }

    /** Has the card read the model, then lays it out and repaints it. */
    void refresh() override;
    void tick() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void timerCallback() override;
    void stepOpening();
    void stepClosing();
    void poseCard (float opacity, float arrival);
    void discardCard();

    void globalFocusChanged (juce::Component* focused) override;
    void moveFocusWithinCard (bool forwards);
    void focusCard();

    std::unique_ptr<Panel> current;
    std::optional<SheetName> currentName;
    double openedAtMs = 0.0;
    double closedAtMs = 0.0;
    float fade = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Sheets)
};
} // namespace tavrel::ui
