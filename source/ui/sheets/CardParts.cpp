/*
 * Draws the wells and dividing lines that the cards share, and reads the account's balance as a
 * plain number, without asking for the profile while signed out.
 */
#include "ui/sheets/CardParts.h"

#include "service/Account.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"

namespace tavrel::ui::cards
{
void drawCardWell (juce::Graphics& g, juce::Rectangle<int> area, float cornerRadius)
{
    drawWell (g, area.toFloat(), cornerRadius, palette::well);
}

void drawHairline (juce::Graphics& g, juce::Rectangle<int> row)
{
    g.setColour (withAlphaByte (palette::blueGrey, 20));
    g.fillRect (row.withHeight (1));
}

int balanceOf (const Account& account)
{
    return account.isSignedIn() ? account.getProfile().balance : 0;
}
} // namespace tavrel::ui::cards
