/*
 * Paints a headline and an explanation in a centred column, above a key that opens the update page
 * and two links. resized() lays out the paragraph first, because its height decides the height of
 * the column, and paint() draws from the stored layout and areas.
 */
#include "ui/views/UpdateGate.h"

#include "library/App.h"
#include "platform/Product.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr auto headline = "This version of Tavrel needs an update";
constexpr auto explanation = "Install the latest version to keep browsing and downloading. "
                             "Vocals you've already downloaded and your own recordings still play.";

constexpr int sideMargin = 24;
constexpr int widestColumn = 420;
// The fixed parts of resized() add up to 30 + 12 + 26 + 46 + 24 = 138; the other 16 become the
// space between the key and the links. A change to any of them belongs here too.
constexpr int heightWithoutBody = 154;
constexpr int linkHeight = 24;
constexpr int gapBetweenLinks = 18;
} // namespace

UpdateGate::UpdateGate (App& appToShow, Account& accountToShow) : View (appToShow, accountToShow)
{
    updateKey.setTooltip ("Opens the download page");
    updateKey.onClick = [this] { account.openPage (app.updateRequiredUrl()); };

    whyButton.setTooltip ("Older versions can't browse or download any more. Opens the help page");
    whyButton.onClick = [this] { account.openPage (product::helpPageUrl); };

    showMyVocalsButton.setTooltip ("Your downloaded vocals and your own recordings");
    // Does nothing as long as no callback has been set.
    showMyVocalsButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onShowMyVocals); };

    addAndMakeVisible (updateKey);
    addAndMakeVisible (whyButton);
    addAndMakeVisible (showMyVocalsButton);
}

void UpdateGate::paint (juce::Graphics& g)
{
    drawLines (g, headline, uiFont (22.0f, Weight::bold, -0.03f), palette::ink, headlineArea,
               juce::Justification::centred, 1);
    body.draw (g, bodyArea.toFloat());
}

void UpdateGate::resized()
{
    // A panel 400 wide gives a column of 352; from 468 upwards it stays at 420.
    const auto columnWidth = std::min (getWidth() - 2 * sideMargin, widestColumn);
    body = layOutParagraph (explanation, uiFont (14.0f, Weight::medium), palette::muted, (float) columnWidth);

    // Rounded up, so that the last line keeps its full height.
    const auto bodyHeight = (int) std::ceil (body.getHeight());
    auto column = getLocalBounds().withSizeKeepingCentre (columnWidth, heightWithoutBody + bodyHeight);

    // Reaches 20 beyond the column on both sides, which still fits within the side margin of 24.
    headlineArea = column.removeFromTop (30).expanded (20, 0);
    column.removeFromTop (12);
    bodyArea = column.removeFromTop (bodyHeight);
    column.removeFromTop (26);
    updateKey.setBounds (column.removeFromTop (46).withSizeKeepingCentre (180, 46));

    const auto whyWidth = whyButton.preferredWidth();
    const auto showWidth = showMyVocalsButton.preferredWidth();
    // Centres the two links as a pair, so their different widths do not shift them off the middle.
    auto links =
        column.removeFromBottom (linkHeight).withSizeKeepingCentre (whyWidth + gapBetweenLinks + showWidth, linkHeight);

    whyButton.setBounds (links.removeFromLeft (whyWidth));
    showMyVocalsButton.setBounds (links.removeFromRight (showWidth));
}
} // namespace tavrel::ui
