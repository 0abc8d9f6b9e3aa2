#pragma once

#include "ui/sheets/Sheets.h"
#include "ui/widgets/Keycap.h"

namespace tavrel::ui
{
/** The base of every card. It draws the card with its title and subtitle, and has the close button. */
class Sheets::Panel : public juce::Component
{
public:
    /** The room that the content leaves at either side and below. */
    static constexpr int margin = 24;

    Panel (Sheets&, App&, Account&, const juce::String& argument = {});

    virtual int preferredWidth() const { return 500; }
    virtual bool centredTitle() const { return false; }

    /** Places the children from the top down and returns the bottom of the content. The card has no size yet. */
    virtual int layout (int top) = 0;

    virtual void paintContent (juce::Graphics&) {}

    /** Reads the model again. After a change of its own, a card calls sheets.refresh(), which also lays it out. */
    virtual void refresh() {}

    /** Every 33 ms while the sheet is open. */
    virtual void tick() {}

    /** Any key but Escape. True when the card used it. */
    virtual bool handleKey (const juce::KeyPress&) { return false; }

    /** The card is in place. A start-up hook opens it before the window is on screen. */
    virtual void opened() {}

    /** The card is about to go. Called again if it is replaced or destroyed while it fades out. */
    virtual void closing() {}

    /** The card's main action. */
    virtual void confirm() {}

    /** The field that takes the keyboard while the card is open. Without one, the host keeps it. */
    virtual juce::Component* keyboardTarget() { return nullptr; }

    const juce::String& getTitleText() const { return title; }
    const juce::StringArray& getSubtitle() const { return subtitle; }

    /** Lays the card out and sizes it to its content. */
    void centreIn (juce::Rectangle<int> area);

    /** In the coordinates of the card's parent. */
    void paintShadow (juce::Graphics&) const;

    void paint (juce::Graphics&) final;

protected:
    /** Replaces this card with another, once the present event has been handled. */
    void openOther (SheetName);

    /** The action as a callback that does nothing once the card has closed or gone. A key that was already held, a menu
        or a chooser may still answer then. */
    template <typename Action>
    auto whileOpen (Action action)
    {
        return [card = SafePointer (this), action] (const auto&... arguments)
        {
            if (card != nullptr && card->sheets.isOpen())
                action (arguments...);
        };
    }

    /** The text broken between words into subtitle lines, up to so many: the last one keeps the rest. */
    juce::StringArray subtitleLines (const juce::String& text, int maxLines) const;

    /** The row between the margins, in the card's coordinates. */
    juce::Rectangle<int> contentRow (int top, int height) const
    {
        return { margin, top, preferredWidth() - 2 * margin, height };
    }

    Sheets& sheets;
    App& app;
    Account& account;

    juce::String title;
    juce::StringArray subtitle;
    juce::String arg;

private:
    void paintBody (juce::Graphics&) const;
    void paintHeading (juce::Graphics&) const;

    Keycap closeButton { {}, { .glyph = Glyph::cross } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Panel)
};
} // namespace tavrel::ui
