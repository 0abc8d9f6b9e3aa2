/*
 * Asks whether to use a credit on one vocal, and closes on either answer. Confirming hands the
 * vocal to the app to keep, and declining clears the app's waiting spend if the card was opened
 * for it. That case, settled in the constructor, also picks the wording and leaves out the switch.
 * A refresh closes the card if the question no longer applies, and otherwise reads the vocal's
 * details again.
 */
#include "ui/sheets/SpendPanel.h"

#include "library/App.h"
#include "ui/sheets/CardTexts.h"
#include "ui/theme/Brand.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
// Whether the vocal is the waiting one is read just once, so the wording and layout hold still
// when the app's waiting id changes.
SpendPanel::SpendPanel (Sheets& host, App& appToShow, Account& accountToShow, const juce::String& vocalId)
    : Panel (host, appToShow, accountToShow, vocalId), fromCredits (vocalId == app.getSpendWaiting())
{
    dontAskSwitch.setTitle ("Don't ask again");
    dontAskSwitch.setTooltip ("Download straight away next time. You can turn this back on in Settings");
    dontAskSwitch.setVisible (! fromCredits);
    // Unlike addAndMakeVisible, this keeps the visibility set in the line before.
    addChildComponent (dontAskSwitch);

    notNowButton.onClick = whileOpen ([this] { decline(); });
    addAndMakeVisible (notNowButton);

    downloadButton.setTooltip ("Uses 1 credit on this vocal");
    downloadButton.onClick = whileOpen ([this] { confirm(); });
    addAndMakeVisible (downloadButton);

    describeVocal();
}

bool SpendPanel::isInCatalogue() const
{
    return app.getLibrary().find (arg) != nullptr;
}

void SpendPanel::refresh()
{
    // A vocal that is missing from the library does not close the card, which then keeps the text
    // it had.
    if (isInCatalogue() && (app.isOwned (arg) || app.vocalState (arg) != VocalState::previewOnly))
        sheets.close();
    else
        describeVocal();
}

void SpendPanel::describeVocal()
{
    const auto* vocal = app.getLibrary().find (arg);

    if (vocal == nullptr)
        return;

    title = spendTitle (fromCredits);
    subtitle = spendSubtitle (fromCredits, cards::balanceOf (account));
    vocalLine = vocal->displayCode();
    catalogNumber = vocal->listedNumber();
    detailLine = vocalDetailText (*vocal);
}

void SpendPanel::confirm()
{
    // If the vocal has left the library, the card closes without asking the app for anything.
    if (isInCatalogue())
    {
        // The switch takes effect only together with a download, so "Not now" drops it.
        if (dontAskSwitch.isOn())
            app.setAskBeforeSpending (false);

        app.keep (arg);
    }

    sheets.close();
}

void SpendPanel::decline()
{
    if (fromCredits)
        app.clearSpendWaiting();

    sheets.close();
}

bool SpendPanel::handleKey (const juce::KeyPress& key)
{
    // Return counts as pressing the download key. Tab and Escape don't get here, as the sheet
    // handles them first.
    if (key != juce::KeyPress::returnKey)
        return false;

    confirm();
    return true;
}

int SpendPanel::layout (int top)
{
    infoArea = contentRow (top, 64);
    switchRow = contentRow (infoArea.getBottom() + 14, 34);
    dontAskSwitch.setCentrePosition (switchRow.getRight() - Switch::width / 2, switchRow.getCentreY());

    // Without the switch, the keys move up into its row. With top at 100 the switch row runs from
    // 178 to 212, so the keys start at 178 instead of 224.
    auto keys = contentRow (fromCredits ? switchRow.getY() : switchRow.getBottom() + 12, cards::keyHeight);
    notNowButton.setBounds (keys.removeFromLeft (cards::keyWidth (notNowButton)));
    downloadButton.setBounds (keys.removeFromRight (cards::wideKeyWidth (downloadButton)));

    return cards::bottomOfKeys (keys);
}

void SpendPanel::paintContent (juce::Graphics& g)
{
    constexpr auto cornerRadius = 18.0f;
    constexpr auto nameSize = 17.0f;

    cards::drawCardWell (g, infoArea, cornerRadius);
    outlineInside (g, infoArea.toFloat(), cornerRadius, 1.5f, withAlphaByte (palette::accent, 128));

    // The well is 64 high, so the margins leave 40: 22 for the name and 18 for the details.
    auto lines = infoArea.reduced (18, 12).toFloat();
    const auto nameLine = lines.removeFromTop (22.0f);

    if (catalogNumber > 0)
        drawCatalogCode (g, catalogNumber, nameLine.getX(), nameLine.getCentreY(), nameSize, palette::ink);
    else
        drawText (g, vocalLine, uiFont (nameSize, Weight::bold, -0.02f), palette::ink, nameLine,
                  juce::Justification::centredLeft, Overflow::ellipsis);

    drawText (g, detailLine, uiFont (13.0f, Weight::semiBold), palette::muted, lines, juce::Justification::centredLeft,
              Overflow::ellipsis);

    // The switch's title is painted here, so it has to be left out whenever the switch is hidden.
    if (! fromCredits)
        drawText (g, dontAskSwitch.getTitle(), uiFont (14.0f, Weight::semiBold), palette::body, switchRow);
}
} // namespace tavrel::ui
