#pragma once

#include "ui/sheets/CardParts.h"
#include "ui/sheets/Panel.h"

namespace tavrel::ui
{
/** Shows the packs, hands the purchase to the browser, and closes when the balance rises. */
class CreditsPanel final : public Sheets::Panel
{
public:
    /** The id is that of the vocal which the credits are for, or empty. */
    CreditsPanel (Sheets&, App&, Account&, const juce::String& vocalId);

    int layout (int top) override;
    void paintContent (juce::Graphics&) override;
    void refresh() override;
    void tick() override;
    bool handleKey (const juce::KeyPress&) override;
    void confirm() override;

private:
    void selectPack (int index);
    juce::Rectangle<int> spinnerArea() const;

    int selectedPack = 1;
    bool handoffStarted = false;
    int startBalance = 0;

    juce::Rectangle<int> packsArea, bottomRow;

    juce::OwnedArray<Keycap> packs;
    Keycap buyButton { {}, cards::primaryKey };
};
} // namespace tavrel::ui
