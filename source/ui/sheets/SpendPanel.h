#pragma once

#include "ui/sheets/CardParts.h"
#include "ui/sheets/Panel.h"
#include "ui/widgets/Switch.h"

namespace tavrel::ui
{
/** Asks before a credit is spent on a vocal. */
class SpendPanel final : public Sheets::Panel
{
public:
    SpendPanel (Sheets&, App&, Account&, const juce::String& vocalId);

    int layout (int top) override;
    void paintContent (juce::Graphics&) override;
    void refresh() override;
    bool handleKey (const juce::KeyPress&) override;
    void confirm() override;

private:
    bool isInCatalogue() const;
    void describeVocal();
    void decline();

    /** Credits have just been bought for this vocal. */
    const bool fromCredits;

    juce::String vocalLine, detailLine;
    int catalogNumber = 0;

    juce::Rectangle<int> infoArea, switchRow;

    Switch dontAskSwitch;
    Keycap notNowButton { "Not now", cards::flatKey };
    Keycap downloadButton { "Download for 1 credit", cards::primaryKey };
};
} // namespace tavrel::ui
