/*
 * Turns the prefix and the ten digits into outlines when a CodeGlyphs is built, so that a code can
 * be drawn by placing paths. The prefix is moved to the origin, while the digits keep their
 * baseline and share one advance and one vertical extent.
 */
#include "ui/theme/CodeGlyphs.h"

#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
juce::Path outlineOf (const juce::String& text, const juce::Font& font)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);

    juce::Path outline;
    glyphs.createPath (outline);
    return outline;
}
} // namespace

CodeGlyphs::CodeGlyphs (float size) : prefix (outlineOf ("TVL", uiFont (size * 0.62f, Weight::bold, 0.07f)))
{
    prefix.applyTransform (juce::AffineTransform::translation (-prefix.getBounds().getPosition()));

    const auto font = uiFont (size, Weight::bold, 0.0f);

    for (size_t digit = 0; digit < digits.size(); ++digit)
    {
        const juce::String text ((int) digit);
        digits[digit] = outlineOf (text, font);

        const auto bounds = digits[digit].getBounds();
        // Only x is moved, so the bounds taken before the move still give the right top and
        // bottom.
        digits[digit].applyTransform (juce::AffineTransform::translation (-bounds.getCentreX(), 0.0f));
        digitAdvance = std::max (digitAdvance, textWidth (font, text));
        digitTop = std::min (digitTop, bounds.getY());
        digitBottom = std::max (digitBottom, bounds.getBottom());
    }
}
} // namespace tavrel::ui
