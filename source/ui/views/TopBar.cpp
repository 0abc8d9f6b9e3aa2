/*
 * Lays out the bar from the right edge towards the wordmark and connects its controls to App,
 * Account and the sheets. refresh() copies the current state into the controls and then lays the
 * bar out again, because labels and visibility decide the widths. The key button comes last and
 * takes the room that remains.
 */
#include "ui/views/TopBar.h"

#include "library/App.h"
#include "ui/CreditsText.h"
#include "ui/theme/Brand.h"

namespace tavrel::ui
{
namespace
{
constexpr int gap = 10;
constexpr int rightMargin = 7;
constexpr int keySize = 34;

/** The wordmark's share of the bar, which the key button never enters. */
constexpr int wordmarkRoom = 100;

struct CreditsFace
{
    juce::String label, tooltip;
};

// The order of the cases matters: the balance is read only once the user is signed in and the
// profile is known. Until then the label shows no number.
CreditsFace creditsFaceOf (const Account& account)
{
    if (! account.isSignedIn())
        return { "Sign in", "Sign in to download. Previews are free" };

    if (! account.isProfileKnown())
        return { "Credits", "Get credits" };

    return { creditsText (account.getProfile().balance), "One credit downloads one vocal. Click to get more" };
}
} // namespace

TopBar::TopBar (App& appToShow, Account& accountToShow) : View (appToShow, accountToShow)
{
    keyButton.onClick = [this] { openSheet (SheetName::key, {}); };
    creditsKey.onClick = [this] { openSheet (account.isSignedIn() ? SheetName::credits : SheetName::signIn, {}); };
    volume.onChange = [this] (float db) { app.setVolumeDb (db); };

    settingsKey.setTitle ("Settings");
    settingsKey.setTooltip ("Settings");
    settingsKey.onClick = [this] { openSheet (SheetName::settings, {}); };

    updatePill.onDismiss = [this] { app.dismissUpdate(); };
    updatePill.onClick = [this]
    {
        // Asked again on the click, since the offer may have gone since the pill was last
        // refreshed.
        if (const auto offer = app.updateOffer())
            account.openPage (offer->url);
    };

    // Added without being shown; refresh() decides when these two appear.
    addChildComponent (offlineTag);
    addChildComponent (updatePill);

    for (auto* control : std::initializer_list<Component*> { &keyButton, &creditsKey, &settingsKey, &volume })
        addAndMakeVisible (control);
}

void TopBar::refresh()
{
    keyButton.setKey (app.getState().key);
    volume.setValue (app.getState().volumeDb);
    offlineTag.setVisible (app.isOffline());

    const auto credits = creditsFaceOf (account);
    creditsKey.setLabel (credits.label);
    creditsKey.setTooltip (credits.tooltip);

    const auto offer = app.updateOffer();
    updatePill.setVisible (offer.has_value());

    if (offer)
        updatePill.setTooltip ("Tavrel " + offer->version
                               + " is ready. Click to get it; x hides it until the next one");

    // Only a control that has moved or changed its size is repainted.
    resized();
}

void TopBar::paint (juce::Graphics& g)
{
    drawWordmark (g, getLocalBounds().withX (18).withWidth (72).toFloat());
}

void TopBar::resized()
{
    // Takes the right edge, as the bar is built from right to left, and centres the control
    // vertically.
    const auto place = [this] (Component& control, int right, int width, int height)
    { control.setBounds (right - width, (getHeight() - height) / 2, width, height); };

    place (settingsKey, getWidth() - rightMargin, keySize, keySize);
    place (creditsKey, settingsKey.getX() - gap, creditsKey.preferredWidth(), keySize);
    place (volume, creditsKey.getX() - gap, 132, 30);
    place (offlineTag, volume.getX() - 12, 74, 24);

    // A hidden tag gives up its room, so the pill moves up to the volume.
    const auto newsLeft = offlineTag.isVisible() ? offlineTag.getX() : volume.getX();
    place (updatePill, newsLeft - gap, 148, 26);

    const auto limit = updatePill.isVisible() ? updatePill.getX() - gap : newsLeft - 2 * gap;
    // Shrinks the button when room is short, and stops at 0 on a bar too narrow for it.
    const auto width = std::max (0, std::min (keyButton.preferredWidth(), limit - wordmarkRoom));
    // Centred in the bar unless that would pass the limit. In a bar of 800, a button of 160 starts
    // at 320 with a limit of 500, but at 280 with a limit of 440.
    const auto left = std::max (wordmarkRoom, std::min (getWidth() / 2 - width / 2, limit - width));
    place (keyButton, left + width, width, 37);
}
} // namespace tavrel::ui
