#pragma once

#include "ui/sheets/CardParts.h"
#include "ui/sheets/Panel.h"
#include "ui/widgets/TextButton.h"

namespace tavrel::ui
{
/** Runs the sign-in for as long as it is open, and shows the code that the web page must match. */
class SignInPanel final : public Sheets::Panel
{
public:
    SignInPanel (Sheets&, App&, Account&);

    bool centredTitle() const override { return true; }
    int layout (int top) override;
    void paintContent (juce::Graphics&) override;
    void refresh() override;
    void tick() override;
    void opened() override;
    void closing() override;

private:
    void tryAgain();

    /** So that an account that was signed in all along does not close the card at once. */
    bool seenLinking = false;
    bool failed = false;
    juce::String code;

    juce::Rectangle<int> codeRow, waitingLine, spinnerArea;

    Keycap tryAgainButton { "Try again", cards::primaryKey };
    TextButton reopenButton { "Open the page again", 12.5f };
};
} // namespace tavrel::ui
