/*
 * Builds the stage's heading and profile line from the app and paints them. Each of() reads the
 * model once and returns plain values, and paint() uses those values alone, so comparing an old
 * value with a new one shows whether the picture would change.
 */
#include "ui/views/stage/StageTexts.h"

#include "library/App.h"
#include "ui/theme/Brand.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
juce::String subtitleFor (const App& app, const juce::String& id)
{
    // The first reason that applies is shown. An owned vocal skips this one, and audio on this
    // machine rules out the two below, so an owned vocal without local audio can still read
    // "You're offline".
    if (app.updateRequired() && ! app.isOwned (id))
        return "Update Tavrel to hear this one";

    if (app.isOffline() && ! app.hasLocalAudio (id))
        return "You're offline";

    if (app.hasPreviewFailed (id) && ! app.hasLocalAudio (id))
        return "Preview not ready yet";

    return app.keyFitText();
}
} // namespace

StageHeading StageHeading::of (const App& app)
{
    if (const auto* vocal = app.getSelected())
        return { vocal->displayCode(), subtitleFor (app, vocal->id), vocal->listedNumber() };

    // The catalogue number stays 0 here, which makes paint() draw the title as text.
    return { "Pick a vocal", "Click one on the right to hear it." };
}

void StageHeading::paint (juce::Graphics& g, juce::Rectangle<int> titleArea, juce::Rectangle<int> subtitleArea) const
{
    constexpr auto left = juce::Justification::centredLeft;

    if (catalogueNumber > 0)
        drawCatalogCode (g, catalogueNumber, (float) titleArea.getX(), titleArea.toFloat().getCentreY(), 23.0f,
                         palette::ink);
    else
        drawText (g, title, uiFont (24.0f, Weight::bold, -0.04f), palette::ink, titleArea, left, Overflow::ellipsis);

    drawText (g, subtitle, uiFont (13.5f, Weight::semiBold), palette::muted, subtitleArea, left, Overflow::ellipsis);
}

ProfileLine ProfileLine::of (const App& app)
{
    if (app.getSelected() == nullptr)
        return {};

    // The rounded value is tested, so an amount of 0.004 counts as none and reads "Original". An
    // amount of 0.5 gives " 50%", whose leading space is the gap to the name.
    if (const auto percent = juce::roundToInt (app.getState().amount * 100.0f); percent != 0)
        return { displayName (app.getState().profile), " " + juce::String (percent) + "%" };

    return { "Original", {} };
}

void ProfileLine::paint (juce::Graphics& g, juce::Rectangle<int> area) const
{
    const auto nameFont = uiFont (13.0f, Weight::bold);
    const auto amountFont = uiFont (13.0f, Weight::semiBold);
    const auto nameWidth = textWidth (nameFont, name);

    auto line = area.toFloat();
    // Centres both texts as one line. In an area from 0 to 200, a name 60 wide and an amount 30
    // wide start at 55, and the amount follows at 115.
    line.setLeft (line.getCentreX() - (nameWidth + textWidth (amountFont, amount)) / 2.0f);

    drawText (g, name, nameFont, palette::ink, line);
    drawText (g, amount, amountFont, palette::muted, line.withTrimmedLeft (nameWidth));
}
} // namespace tavrel::ui
