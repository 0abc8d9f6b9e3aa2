/*
 * Lets the user pick a pack, starts the purchase in the browser and waits for the credits to
 * arrive. Until the handoff the bottom row holds the buy key; after it, a spinner and a waiting
 * text take its place. The flag for the handoff and the balance noted at that moment drive this:
 * each refresh compares the current balance with the noted one and closes the sheet once it is
 * higher. Changes made here go through sheets.refresh(), so that the keys are also laid out again.
 */
#include "ui/sheets/CreditsPanel.h"

#include "library/App.h"
#include "ui/CreditsText.h"
#include "ui/sheets/CardTexts.h"
#include "ui/theme/Indicators.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
struct Offer
{
    int credits;
    const char* price;
    const char* badge;
};

// For show only: what is bought is chosen on the service's page.
constexpr Offer offers[] = { { 10, "$4.99", "" }, { 40, "$14.99", "Most popular" }, { 150, "$39.99", "" } };
} // namespace

CreditsPanel::CreditsPanel (Sheets& host, App& appToShow, Account& accountToShow, const juce::String& vocalId)
    : Panel (host, appToShow, accountToShow, vocalId)
{
    const auto* wanted = arg.isNotEmpty() ? app.getLibrary().find (arg) : nullptr;

    // An id that is not in the library is dropped. From here on, a non-empty arg means that the
    // vocal was found, which the waiting text and the purchase rely on.
    if (wanted == nullptr)
        arg.clear();

    title = "Get credits";
    subtitle = creditsSubtitle (wanted);

    for (const auto& offer : offers)
    {
        // Taken before the key is added, so it is the new key's own index. The callback holds a
        // copy of it.
        const auto index = packs.size();
        auto& pack = *packs.add (std::make_unique<Keycap> (juce::String(), KeyLook { .cornerRadius = 14.0f }));

        pack.setFigure (juce::String (offer.credits), offer.price);
        pack.setBadge (offer.badge);
        pack.setTooltip (creditsText (offer.credits) + " for " + offer.price);
        pack.onClick = [this, index] { selectPack (index); };
        addAndMakeVisible (pack);
    }

    buyButton.setTooltip ("Opens your browser to pay");
    buyButton.onClick = whileOpen ([this] { confirm(); });
    addChildComponent (buyButton);

    // Sets the first selection and the buy label. The handoff has not started yet, so this call
    // cannot close the sheet.
    refresh();
}

void CreditsPanel::refresh()
{
    for (auto* pack : packs)
    {
        pack->setLit (pack == packs[selectedPack]);
        pack->setRinged (pack == packs[selectedPack]);
    }

    buyButton.setLabel ("Get " + creditsText (offers[selectedPack].credits));
    buyButton.setVisible (! handoffStarted);

    // With 3 credits at the handoff, a balance of 43 closes the sheet, while 3 keeps it waiting.
    if (handoffStarted && account.isProfileKnown() && cards::balanceOf (account) > startBalance)
        sheets.close();
}

void CreditsPanel::selectPack (int index)
{
    // The arrow keys pass an index one beyond either end, which is held at the first or last pack.
    selectedPack = juce::jlimit (0, packs.size() - 1, index);
    sheets.refresh();
}

void CreditsPanel::confirm()
{
    if (handoffStarted)
        return;

    // Nothing has been marked as started yet, so the user can sign in and come back to buy.
    if (! account.isSignedIn())
        return openOther (SheetName::signIn);

    // Both fields are set before the purchase is handed over, so that a refresh caused by it
    // already finds the waiting state and the balance to compare with.
    handoffStarted = true;
    startBalance = cards::balanceOf (account);
    app.buyCredits (arg);
    sheets.refresh();
}

bool CreditsPanel::handleKey (const juce::KeyPress& key)
{
    // Once the handoff has started, Return falls through to the last branch and is reported as
    // unused.
    if (key == juce::KeyPress::returnKey && ! handoffStarted)
        confirm();
    else if (key == juce::KeyPress::leftKey)
        selectPack (selectedPack - 1);
    else if (key == juce::KeyPress::rightKey)
        selectPack (selectedPack + 1);
    else
        return false;

    return true;
}

void CreditsPanel::tick()
{
    if (handoffStarted)
        cards::repaintSpinner (*this, spinnerArea());
}

juce::Rectangle<int> CreditsPanel::spinnerArea() const
{
    // A square at the left end of the row, centred in its height. Painting and repainting both use
    // it, so they cannot drift apart.
    return bottomRow.withWidth (cards::spinnerSize).withSizeKeepingCentre (cards::spinnerSize, cards::spinnerSize);
}

int CreditsPanel::layout (int top)
{
    constexpr int gap = 10;
    constexpr int packHeight = 77;

    packsArea = contentRow (top + 4, 100);
    bottomRow = contentRow (top + 122, cards::keyHeight);

    // The width of one pack and its gap. In a card 500 wide the area is 452, so the step is 442 /
    // 3 = 147.33. The packs start 10, 157 and 305 in and are 137 wide, which leaves 10 at the
    // right edge too. Rounding each position from the unrounded step keeps errors from adding up.
    const auto step = (float) (packsArea.getWidth() - gap) / (float) packs.size();

    for (auto index = 0; index < packs.size(); ++index)
        packs[index]->setBounds (packsArea.getX() + gap + juce::roundToInt ((float) index * step),
                                 packsArea.getY() + gap, juce::roundToInt (step) - gap, packHeight);

    // The width follows the label, which changes with the selected pack; the right edge stays put.
    buyButton.setBounds (bottomRow.withLeft (bottomRow.getRight() - cards::keyWidth (buyButton)));
    return cards::bottomOfKeys (bottomRow);
}

void CreditsPanel::paintContent (juce::Graphics& g)
{
    cards::drawCardWell (g, packsArea, 20.0f);

    if (! handoffStarted)
        return drawText (g, "Finishes in your browser", uiFont (12.5f, Weight::medium), palette::muted, bottomRow);

    drawSpinner (g, spinnerArea().toFloat());
    drawText (g, creditsWaitingText (arg.isNotEmpty()), uiFont (13.5f, Weight::medium), palette::body,
              bottomRow.withTrimmedLeft (cards::spinnerWithGap), juce::Justification::centredLeft, Overflow::ellipsis);
}
} // namespace tavrel::ui
