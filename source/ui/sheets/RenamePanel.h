#pragma once

#include "ui/sheets/CardParts.h"
#include "ui/sheets/Panel.h"

namespace tavrel::ui
{
/** Edits the name under which the list shows one of the user's recordings. */
class RenamePanel final : public Sheets::Panel
{
public:
    RenamePanel (Sheets&, App&, Account&, const juce::String& vocalId);

    int layout (int top) override;
    void paintContent (juce::Graphics&) override;
    void opened() override;
    void tick() override;
    void confirm() override;
    juce::Component* keyboardTarget() override { return &nameField; }

private:
    void focusFieldOnce();

    bool focusGiven = false;
    juce::Rectangle<int> fieldArea;

    juce::TextEditor nameField;
    Keycap cancelButton { "Cancel", cards::flatKey };
    Keycap saveButton { "Save", cards::primaryKey };
};
} // namespace tavrel::ui
