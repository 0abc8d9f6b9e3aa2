/*
 * Draws the wordmark and the catalogue codes, each a black chip followed by digits, with shapes
 * kept by Assets. Drawing and measuring share the same helpers, so a reported width matches what
 * is drawn.
 */
#include "ui/theme/Brand.h"

#include "ui/theme/Assets.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"

namespace tavrel::ui
{
namespace
{
juce::String digitsOf (int number)
{
    // 42 becomes "0042", while 12345 keeps its five digits. A negative number becomes 0, which
    // also keeps a minus sign out of the glyph lookup.
    return juce::String (std::max (number, 0)).paddedLeft ('0', 4);
}

float chipWidth (const CodeGlyphs& glyphs, float size)
{
    // The prefix is centred in the chip, so half of the extra width falls on each side.
    return glyphs.prefix.getBounds().getWidth() + 0.72f * size;
}

float digitsStart (const CodeGlyphs& glyphs, float size)
{
    return chipWidth (glyphs, size) + 0.3f * size;
}
} // namespace

void drawWordmark (juce::Graphics& g, juce::Rectangle<float> area)
{
    if (const auto* wordmark = Assets::getInstance()->getWordmark())
        wordmark->drawWithin (g, area, juce::RectanglePlacement::xLeft | juce::RectanglePlacement::yMid, 1.0f);
}

float drawCatalogCode (juce::Graphics& g, int number, float left, float centreY, float size, juce::Colour colour)
{
    const auto& glyphs = Assets::getInstance()->getCodeGlyphs (size);

    const auto chipHeight = 1.12f * size;
    const juce::Rectangle<float> chip (left, centreY - chipHeight / 2.0f, chipWidth (glyphs, size), chipHeight);
    fillRounded (g, chip, 0.24f * chipHeight, juce::Colours::black);
    g.setColour (palette::white);
    g.fillPath (glyphs.prefix,
                juce::AffineTransform::translation (chip.getCentre() - glyphs.prefix.getBounds().getCentre()));

    // Puts the middle of the digits on centreY. If they reach from -12 to 0 around the baseline,
    // it lies 6 below the centre.
    const auto baseline = centreY - (glyphs.digitTop + glyphs.digitBottom) / 2.0f;
    auto cellCentre = left + digitsStart (glyphs, size) + glyphs.digitAdvance / 2.0f;
    g.setColour (colour);

    for (const auto digit : digitsOf (number).toStdString())
    {
        g.fillPath (glyphs.digits[(size_t) (digit - '0')], juce::AffineTransform::translation (cellCentre, baseline));
        cellCentre += glyphs.digitAdvance;
    }

    return catalogCodeWidth (number, size);
}

float catalogCodeWidth (int number, float size)
{
    const auto& glyphs = Assets::getInstance()->getCodeGlyphs (size);
    // Each digit takes the same advance, so 7 and 9999 are equally wide.
    return digitsStart (glyphs, size) + (float) digitsOf (number).length() * glyphs.digitAdvance;
}
} // namespace tavrel::ui
