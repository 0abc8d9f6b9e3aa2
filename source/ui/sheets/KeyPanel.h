#pragma once

#include "library/model/Key.h"
#include "ui/sheets/CardParts.h"
#include "ui/sheets/Panel.h"
#include "ui/widgets/Segmented.h"

namespace tavrel::ui
{
/** Chooses the key of the user's beat. Every choice takes effect at once. */
class KeyPanel final : public Sheets::Panel
{
public:
    KeyPanel (Sheets&, App&, Account&);

    int preferredWidth() const override { return 540; }
    bool centredTitle() const override { return true; }
    int layout (int top) override;
    void paintContent (juce::Graphics&) override;
    void refresh() override;
    bool handleKey (const juce::KeyPress&) override;

private:
    void choosePitchClass (int semitonesFromC);
    void chooseMode (KeyMode);
    void chooseNoKey();

    /** The project's key or, while it has none, where choosing starts from. */
    Key pendingKey { 0, KeyMode::minor };

    juce::Rectangle<int> keysArea;

    Segmented modeSegments { { "Major", "Minor" }, 13.0f, 12.0f };
    juce::OwnedArray<Keycap> keyButtons;
    Keycap doneButton { "Done", cards::primaryKey };
    Keycap noKeyButton { "No key", { .style = KeyStyle::flat, .textSize = 13.0f, .cornerRadius = 10.0f } };
};
} // namespace tavrel::ui
