/*
 * Edits the name of one recording, which is found by the id given to the constructor. Return and
 * the save key both store the text and close the sheet, while Escape and the cancel key only close
 * it. The field asks for the keyboard once, on opening or at the first tick when it is on screen.
 */
#include "ui/sheets/RenamePanel.h"

#include "library/App.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
RenamePanel::RenamePanel (Sheets& host, App& appToShow, Account& accountToShow, const juce::String& vocalId)
    : Panel (host, appToShow, accountToShow, vocalId)
{
    title = "Rename";
    subtitle.add ("The name in Tavrel. The file keeps its own.");

    nameField.setTitle ("Name");
    styleTextEditor (nameField, uiFont (15.0f, Weight::medium), palette::ink);

    // An unknown id leaves the field empty. The false keeps the field from announcing this first
    // text as a change.
    if (const auto* vocal = app.getLibrary().find (arg))
        nameField.setText (vocal->name, false);

    nameField.onReturnKey = saveButton.onClick = whileOpen ([this] { confirm(); });
    nameField.onEscapeKey = cancelButton.onClick = [this] { sheets.close(); };

    addAndMakeVisible (nameField);
    addAndMakeVisible (cancelButton);
    addAndMakeVisible (saveButton);
}

void RenamePanel::opened()
{
    nameField.selectAll();
    focusFieldOnce();
}

void RenamePanel::tick()
{
    // For a card that opened before its window was on screen.
    focusFieldOnce();
}

void RenamePanel::focusFieldOnce()
{
    // The order matters: while the card is not showing, the flag stays unset and a later tick
    // tries again. Once set, it keeps the ticks from pulling the focus back to the field every
    // time.
    if (isShowing() && ! std::exchange (focusGiven, true))
        nameField.grabKeyboardFocus();
}

void RenamePanel::confirm()
{
    app.renameOwn (arg, nameField.getText());
    sheets.close();
}

int RenamePanel::layout (int top)
{
    fieldArea = contentRow (top, 44);
    nameField.setBounds (fieldArea.reduced (2, 4));

    auto keys = contentRow (fieldArea.getBottom() + 18, cards::keyHeight);
    cancelButton.setBounds (keys.removeFromLeft (cards::keyWidth (cancelButton)));
    saveButton.setBounds (keys.removeFromRight (cards::wideKeyWidth (saveButton)));

    // Taking the two keys off the sides narrowed the row but left its bottom as it was.
    return cards::bottomOfKeys (keys);
}

void RenamePanel::paintContent (juce::Graphics& g)
{
    cards::drawCardWell (g, fieldArea, 12.0f);
}
} // namespace tavrel::ui
