/*
 * Paints one row from its RowLook and nothing else. paintRow() skips rows outside the clip, fades
 * dimmed ones as a whole and passes the rest on by kind. A vocal is painted from back to front:
 * background, play key, then heart, name and the right end, with positions from the same RowLayout
 * that answers clicks. When only the play area is being repainted, the work stops after the play
 * key.
 */
#include "ui/views/library/RowPainting.h"

#include "ui/theme/Brand.h"
#include "ui/theme/Glyphs.h"
#include "ui/theme/Indicators.h"
#include "ui/theme/Palette.h"
#include "ui/theme/PictureCache.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"
#include "ui/views/library/ListTexts.h"

namespace tavrel::ui
{
namespace
{
constexpr float rowCorner = 12.0f;
// How far above and below its bounds a selected row may paint, to make room for the shadow.
constexpr int shadowReach = 12;
constexpr float dimmedOpacity = 0.38f;
constexpr float nameSize = 14.0f;
constexpr float narrowestName = 40.0f;
constexpr int waveformBars = 30;

const juce::Colour selectionShadow { 0xff003ca0 };

juce::Font detailFont()
{
    return uiFont (12.5f, Weight::semiBold);
}

bool isWaiting (RowLabel label)
{
    return label == RowLabel::waitingForCredits || label == RowLabel::creditsHere;
}

/** While a vocal plays its key alone is repainted, many times a second. */
bool isInClip (const juce::Graphics& g, juce::Rectangle<float> area)
{
    // Rounded outwards to whole pixels, so an area that touches the clip by a fraction still
    // counts.
    return g.clipRegionIntersects (area.getSmallestIntegerContainer());
}

void paintBackground (juce::Graphics& g, const RowLook& row)
{
    const auto area = row.bounds.toFloat();

    const auto outline = [&] (float thickness, juce::uint8 alpha)
    {
        g.setColour (withAlphaByte (palette::accent, alpha));
        // Moved in by half of the thicker 1.5 pixel line, which keeps the stroke inside the row's
        // bounds.
        g.drawRoundedRectangle (area.reduced (0.75f), rowCorner, thickness);
    };

    // The order of the layers matters: the shadow goes first, so that the opaque white of a
    // selected row covers its inner part, and the tints for picked and waiting rows go over the
    // white.
    if (row.selected)
        drawSoftShadow (g, area, rowCorner,
                        { .offsetY = 6, .blur = 14, .spread = -10, .colour = selectionShadow.withAlpha (0.5f) });

    if (row.selected || row.hovered)
        fillRounded (g, area, rowCorner, palette::white.withAlpha (row.selected ? 1.0f : 0.6f));

    if (row.picked)
    {
        fillRounded (g, area, rowCorner, withAlphaByte (palette::accent, 26));
        outline (1.0f, 76);
    }

    if (isWaiting (row.label))
        fillRounded (g, area, rowCorner, withAlphaByte (palette::accent, 18));

    // Alpha is out of 255: the outline has 40% opacity at 102, and 60% at 153 for the row whose
    // credits have arrived.
    if (row.selected || isWaiting (row.label))
        outline (1.5f, row.label == RowLabel::creditsHere ? 153 : 102);
}

void paintBlankPlayKey (juce::Graphics& g)
{
    // Drawn at the origin, as one cached picture serves every row. The 28 pixel face and the skirt
    // 2 pixels lower fill the height of 30 that playKey() gives.
    const juce::Rectangle<float> face (28.0f, 28.0f);
    constexpr auto corner = 9.0f;

    fillRounded (g, face.translated (0.0f, 2.0f), corner, palette::skirt);
    g.setGradientFill (juce::ColourGradient::vertical (palette::white, palette::capShade, face));
    g.fillRoundedRectangle (face, corner);
}

void paintPlayKey (juce::Graphics& g, const RowLook& row, const RowLayout& layout)
{
    drawCachedPicture (g, layout.playKey(), "rowkey", paintBlankPlayKey);

    if (row.playing)
        drawPlayingBars (g, layout.playingBars());
    else
        drawGlyphCached (g, Glyph::play, layout.playGlyph(), palette::ink);
}

void paintHeart (juce::Graphics& g, const RowLook& row, const RowLayout& layout)
{
    if (row.favourite)
        drawGlyphCached (g, Glyph::heartFilled, layout.heart(), palette::accent);
    else
        drawGlyphCached (g, Glyph::heart, layout.heart(),
                         row.hovered || row.selected ? palette::faint : palette::blueGrey.withAlpha (0.22f));
}

void paintNameAndLabel (juce::Graphics& g, const RowLook& row, juce::Rectangle<float> room)
{
    constexpr auto pillGap = 8.0f, pillPadding = 14.0f, pillHeight = 18.0f;

    const auto nameFont = uiFont (nameSize, Weight::semiBold);
    const auto labelFont = uiFont (11.0f, Weight::bold);
    const auto label = rowLabelText (row.label);
    const auto pillWidth = textWidth (labelFont, label) + pillPadding;

    const auto hasCode = row.catalogNumber > 0;
    const auto wanted = hasCode ? catalogCodeWidth (row.catalogNumber, nameSize) : textWidth (nameFont, row.text);
    // In a room 406 wide, a pill of 60 and its gap of 8 leave 338 for the name. A name of 120
    // takes 122 and the pill follows 8 pixels after it; one of 500 is cut to 338 and ends in an
    // ellipsis.
    const auto available = room.getWidth() - (label.isEmpty() ? 0.0f : pillGap + pillWidth);
    // The 2 spare pixels keep a name that just fits from being shortened. The lower limit wins
    // over the available width, so in a very narrow row the name keeps 40 pixels and the pill may
    // reach past the room.
    const auto name = room.withWidth (std::max (narrowestName, std::min (wanted + 2.0f, available)));

    if (hasCode)
        drawCatalogCode (g, row.catalogNumber, name.getX(), name.getCentreY(), nameSize, palette::ink);
    else
        drawText (g, row.text, nameFont, palette::ink, name, juce::Justification::centredLeft, Overflow::ellipsis);

    if (label.isEmpty())
        return;

    const juce::Rectangle<float> pill (name.getRight() + pillGap, name.getCentreY() - pillHeight / 2.0f, pillWidth,
                                       pillHeight);
    const auto waiting = isWaiting (row.label);

    fillRounded (g, pill, pillHeight / 2.0f,
                 waiting ? palette::accent.withAlpha (0.12f) : palette::blueGrey.withAlpha (0.07f));
    drawText (g, label, labelFont, waiting ? palette::accent : palette::muted, pill, juce::Justification::centred);
}

juce::Rectangle<float> paintFlatKey (juce::Graphics& g, juce::Rectangle<float> withBase, float cornerRadius)
{
    // The base shows in the 2 pixels taken off the bottom, so the whole key stays within the
    // rectangle that is also its click target. The area returned is where callers place the key's
    // content.
    constexpr auto travel = 2.0f;
    return drawKeyCapBody (g, withBase.withTrimmedBottom (travel),
                           { .cornerRadius = cornerRadius, .travel = travel, .flat = true });
}

void paintMoreButton (juce::Graphics& g, const RowLayout& layout)
{
    const auto dot = paintFlatKey (g, layout.moreButton(), 8.0f).withSizeKeepingCentre (3.2f, 3.2f);
    g.setColour (palette::body);

    for (const auto offset : { -5.5f, 0.0f, 5.5f })
        g.fillEllipse (dot.translated (offset, 0.0f));
}

void paintDetails (juce::Graphics& g, const RowLook& row, const RowLayout& layout)
{
    g.setColour (row.selected ? palette::accent.withAlpha (0.55f) : palette::blueGrey.withAlpha (0.2f));
    drawPeaks (g, row.peaks, layout.waveform(), waveformBars, row.peaksReversed);

    const auto font = detailFont();
    drawText (g, row.keyText, font, palette::muted, layout.keyText(), juce::Justification::centredLeft,
              Overflow::ellipsis);
    drawText (g, row.durationText, font, palette::muted, layout.durationText(), juce::Justification::centredRight);

    // The button and the check mark overlap at the row's right end, so only one is drawn: hovering
    // or picking an own recording swaps its check for the button.
    if (row.end == RowEnd::detailsAndMore && (row.hovered || row.picked))
        paintMoreButton (g, layout);
    else if (row.owned)
        drawGlyphCached (g, Glyph::check, layout.ownedCheck(), palette::accent);
}

void paintVocal (juce::Graphics& g, const RowLook& row)
{
    const RowLayout layout { row.bounds };

    paintBackground (g, row);
    paintPlayKey (g, row, layout);

    // The background above is needed even for the play area alone, because the moving bars are
    // drawn over it.
    if (! isInClip (g, row.bounds.withLeft (layout.playArea().getRight()).toFloat()))
        return;

    paintHeart (g, row, layout);
    paintNameAndLabel (g, row, layout.nameRoom (row.end));

    if (row.end == RowEnd::notUsedButton)
        drawText (g, "Not used", detailFont(), palette::faint, paintFlatKey (g, layout.notUsedButton(), 9.0f),
                  juce::Justification::centred);
    else
        paintDetails (g, row, layout);
}

void paintAddRow (juce::Graphics& g, const RowLook& row)
{
    // The 22 pixels are the glyph's 14 and a gap of 8. Glyph and text are centred as one block,
    // then the text starts 22 from the block's left.
    constexpr auto glyphSize = 14.0f, glyphAndGap = 22.0f;

    const auto button = RowLayout { row.bounds }.addButtonBounds();
    drawKeyCapBody (g, button, { .cornerRadius = 12.0f });

    const auto font = RowLayout::addButtonFont();
    const auto colour = row.hovered ? palette::ink : palette::faint;
    const auto content = button.withSizeKeepingCentre (glyphAndGap + textWidth (font, addYourOwnText), glyphSize);

    drawGlyphCached (g, Glyph::plus, content.withWidth (glyphSize), colour);
    drawText (g, addYourOwnText, font, colour, button.withLeft (content.getX() + glyphAndGap));
    // The button ends 50 pixels below the row's top; this line takes 68 to 84, so the row has to
    // be at least 84 high.
    drawText (g, "WAV, AIFF, MP3 or FLAC. Or drop files on the list.", uiFont (12.0f, Weight::medium), palette::muted,
              row.bounds.withTrimmedTop (68).withHeight (16), juce::Justification::centred);
}

void paintHeader (juce::Graphics& g, const RowLook& row)
{
    drawText (g, row.text, uiFont (12.0f, Weight::semiBold), palette::muted,
              row.bounds.withTrimmedLeft (8).withTrimmedTop (8));
}

void paintRowContent (juce::Graphics& g, const RowLook& row)
{
    switch (row.kind)
    {
        case RowKind::header: paintHeader (g, row); break;
        case RowKind::vocal: paintVocal (g, row); break;
        case RowKind::addYourOwn: paintAddRow (g, row); break;
    }
}
} // namespace

juce::Rectangle<int> paintedArea (const RowLook& row)
{
    // The area depends on the look: a row that loses its selection covers less than before, so the
    // area of its former look must be repainted too, or the shadow's edges would stay behind.
    return row.bounds.expanded (0, row.selected ? shadowReach : 0);
}

void paintRow (juce::Graphics& g, const RowLook& row)
{
    if (! g.clipRegionIntersects (paintedArea (row)))
        return;

    // Most rows can paint straight to the target; the layer is only for fading.
    if (! row.dimmed)
    {
        paintRowContent (g, row);
        return;
    }

    // A layer is as large as the clip.
    const juce::Graphics::ScopedSaveState saved (g);
    // Without this the layer would cover all that is being repainted, not just this row. The saved
    // state restores the clip for the rows that follow.
    g.reduceClipRegion (paintedArea (row));
    // One layer fades the finished row evenly. Giving each shape the opacity instead would let the
    // lower ones show through where they overlap. Each begin needs its end before the saved state
    // is restored.
    g.beginTransparencyLayer (dimmedOpacity);
    paintRowContent (g, row);
    g.endTransparencyLayer();
}
} // namespace tavrel::ui
