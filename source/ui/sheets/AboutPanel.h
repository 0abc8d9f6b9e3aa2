#pragma once

#include "ui/sheets/CardParts.h"
#include "ui/sheets/Panel.h"

namespace tavrel::ui
{
/** The version, the credits and the licence notices. */
class AboutPanel final : public Sheets::Panel
{
public:
    AboutPanel (Sheets&, App&, Account&);

    int preferredWidth() const override { return 580; }
    int layout (int top) override;
    void paintContent (juce::Graphics&) override;

private:
    juce::Rectangle<int> wellArea;

    juce::TextEditor licenceText;
    Keycap backButton { "Back to Settings", cards::flatKey };
};
} // namespace tavrel::ui
