/*
 * Takes the user through a sign-in: opening the card starts one if the account is signed out, and
 * closing it cancels. In between, refresh copies the account's progress into the card and closes
 * the sheet once linking has led to a signed-in account. Layout, painting and the spinner all go
 * by the failed flag that refresh sets, so it has to run before them.
 */
#include "ui/sheets/SignInPanel.h"

#include "service/Account.h"
#include "ui/sheets/CardTexts.h"
#include "ui/theme/Indicators.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr auto waitingText = "Waiting for your browser";
constexpr auto blankCode = "   -      ";
constexpr int cellGap = 7;

juce::Font waitingFont()
{
    return uiFont (13.5f, Weight::semiBold);
}

int cellWidth (juce::juce_wchar character)
{
    return character == '-' ? 12 : 40;
}

void drawCode (juce::Graphics& g, const juce::String& code, juce::Rectangle<int> row)
{
    // Starts one gap short because the loop adds a gap after the last character too. "AB-CD" comes
    // to four keys of 40, a dash of 12 and four gaps of 7, which is 200.
    auto width = -cellGap;

    for (const auto character : code)
        width += cellWidth (character) + cellGap;

    const auto font = uiFont (21.0f, Weight::bold);
    auto cells = row.withSizeKeepingCentre (width, row.getHeight());

    for (const auto character : code)
    {
        const auto cell = cells.removeFromLeft (cellWidth (character));
        const auto isDash = character == '-';
        cells.removeFromLeft (cellGap);

        if (! isDash)
            drawKeyCapBody (g, cell.toFloat(), { .cornerRadius = 12.0f });

        drawText (g, juce::String::charToString (character), font, isDash ? palette::muted : palette::ink, cell,
                  juce::Justification::centred);
    }
}
} // namespace

SignInPanel::SignInPanel (Sheets& host, App& appToShow, Account& accountToShow) : Panel (host, appToShow, accountToShow)
{
    title = "Sign in to download";

    tryAgainButton.onClick = whileOpen ([this] { tryAgain(); });
    reopenButton.onClick = whileOpen ([this] { account.openPage (account.getLink().getVerificationUrl()); });

    addChildComponent (tryAgainButton);
    addChildComponent (reopenButton);
}

void SignInPanel::opened()
{
    if (account.getState() == Account::State::signedOut)
        account.signIn();

    // Sheets::show lays the card out once more after this, so the state read here reaches the
    // layout.
    refresh();
}

void SignInPanel::tryAgain()
{
    // A fresh attempt closes the card only once it has been seen linking in its turn.
    account.signIn();
    seenLinking = false;
    // Goes through the sheet rather than this card's own refresh, because the failed and waiting
    // states need different layouts.
    sheets.refresh();
}

void SignInPanel::closing()
{
    // Also runs after a successful sign-in, since that closes the sheet, and again if another
    // sheet opens during the fade-out. So it has to be harmless with no sign-in under way.
    account.cancelSignIn();
}

void SignInPanel::refresh()
{
    seenLinking = seenLinking || account.getState() == Account::State::linking;
    failed = account.getLastError().isNotEmpty();

    // Leaves before the subtitle and code are read again, so the card fades out with the ones it
    // last showed.
    if (seenLinking && account.isSignedIn() && ! failed)
        return sheets.close();

    subtitle = signInSubtitle (account.getLastError());
    code = account.getLink().getUserCode();
    tryAgainButton.setVisible (failed);
    reopenButton.setVisible (! failed);
}

void SignInPanel::tick()
{
    if (! failed)
        cards::repaintSpinner (*this, spinnerArea);
}

int SignInPanel::layout (int top)
{
    constexpr int lineHeight = 20;

    if (failed)
    {
        const auto row = contentRow (top + 20, cards::keyHeight);
        tryAgainButton.setBounds (row.withSizeKeepingCentre (cards::keyWidth (tryAgainButton), row.getHeight()));
        return row.getBottom() + 4;
    }

    const auto waitingWidth = cards::spinnerWithGap + (int) std::ceil (textWidth (waitingFont(), waitingText));

    codeRow = contentRow (top + 4, 50);
    waitingLine = contentRow (top + 70, lineHeight).withSizeKeepingCentre (waitingWidth, lineHeight);
    spinnerArea = waitingLine.translated (0, 1).withSize (cards::spinnerSize, cards::spinnerSize);
    reopenButton.setBounds (
        contentRow (top + 96, lineHeight).withSizeKeepingCentre (reopenButton.preferredWidth(), lineHeight));

    return reopenButton.getBottom();
}

void SignInPanel::paintContent (juce::Graphics& g)
{
    if (failed)
        return;

    drawCode (g, code.isEmpty() ? blankCode : code, codeRow);
    drawSpinner (g, spinnerArea.toFloat());
    // The line was measured as spinner, gap and text together, so the text starts that much
    // further in.
    drawText (g, waitingText, waitingFont(), palette::body, waitingLine.translated (cards::spinnerWithGap, 0));
}
} // namespace tavrel::ui
