/*
 * Makes the fonts, measures, draws and lays out text, and builds a few small strings. Fonts start
 * from a bundled typeface and a common height scale, and the other functions take the finished
 * font as an argument. Measuring and font making differ between JUCE 7 and 8, and that difference
 * stays inside the two functions concerned.
 */
#include "ui/theme/Text.h"

#include "ui/theme/Assets.h"
#include "ui/theme/Palette.h"

namespace tavrel::ui
{
juce::Font uiFont (float size, Weight weight, float tracking)
{
    const auto& assets = *Assets::getInstance();
    // The requested size is multiplied by one scale for all weights: at a scale of 1.2, a size of
    // 12.5 would become a height of 15.
    const auto height = size * assets.getHeightScale();

#if JUCE_MAJOR_VERSION >= 8
    // Made from the typeface, the options take its name and style. The legacy metrics give the heights that JUCE 7
    // gives, which every layout was drawn for.
    return juce::FontOptions (assets.getTypeface (weight))
        .withMetricsKind (juce::TypefaceMetricsKind::legacy)
        .withHeight (height)
        .withKerningFactor (tracking);
#else
    juce::Font font (assets.getTypeface (weight));
    font.setHeight (height);
    // The factor is a proportion of the font height, so the usual -0.015 takes 0.3 px off each
    // letter's advance at a height of 20.
    font.setExtraKerningFactor (tracking);
    return font;
#endif
}

float textWidth (const juce::Font& font, const juce::String& text)
{
    if (text.isEmpty())
        return 0.0f;

#if JUCE_MAJOR_VERSION >= 8
    // JUCE 8 kerns pairs of letters, so only a laid-out line knows its width.
    return juce::GlyphArrangement::getStringWidth (font, text);
#else
    return font.getStringWidthFloat (text);
#endif
}

void drawText (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
               juce::Rectangle<float> area, juce::Justification justification, Overflow overflow)
{
    g.setFont (font);
    g.setColour (colour);
    g.drawText (text, area, justification, overflow == Overflow::ellipsis);
}

void drawText (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
               juce::Rectangle<int> area, juce::Justification justification, Overflow overflow)
{
    drawText (g, text, font, colour, area.toFloat(), justification, overflow);
}

void drawLines (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
                juce::Rectangle<int> area, juce::Justification justification, int maxLines)
{
    g.setFont (font);
    g.setColour (colour);
    // A minimum horizontal scale of 1 rules out squeezing. Leaving the argument out would let JUCE
    // use its default, which may squeeze.
    g.drawFittedText (text, area, justification, maxLines, 1.0f);
}

juce::TextLayout layOutParagraph (const juce::String& text, const juce::Font& font, juce::Colour colour, float width,
                                  float extraLineSpacing)
{
    juce::AttributedString paragraph;
    // Font and colour are stored with the text, so drawing the layout later does not depend on the
    // font or colour set in the graphics context.
    paragraph.append (text, font, colour);
    paragraph.setJustification (juce::Justification::centredTop);
    paragraph.setWordWrap (juce::AttributedString::byWord);
    paragraph.setLineSpacing (extraLineSpacing);

    juce::TextLayout layout;
    // The lines are broken here, so the height of the layout can be read before anything is drawn;
    // the tooltips size their window that way.
    layout.createLayout (paragraph, width);
    return layout;
}

void styleTextEditor (juce::TextEditor& editor, const juce::Font& font, juce::Colour textColour)
{
    using Editor = juce::TextEditor;

    for (const auto id : { Editor::backgroundColourId, Editor::outlineColourId, Editor::focusedOutlineColourId })
        editor.setColour (id, juce::Colours::transparentBlack);

    editor.setColour (Editor::highlightColourId, withAlphaByte (palette::accent, 51));
    editor.setColour (Editor::highlightedTextColourId, textColour);
    editor.setColour (juce::CaretComponent::caretColourId, palette::accent);
    // Setting the text colour id alone would not recolour text that is already in the editor, so
    // colour and font are applied to the whole content.
    editor.applyColourToAllText (textColour);
    editor.applyFontToAllText (font);
    editor.setBorder ({});

    // A multi-line editor keeps the justification it had.
    if (! editor.isMultiLine())
        editor.setJustification (juce::Justification::centredLeft);
}

juce::String dotSeparator()
{
    // The bytes are not ASCII, so the string has to be read explicitly as UTF-8.
    return juce::String::fromUTF8 (" \xc2\xb7 ");
}

juce::String pathSeparator()
{
    return juce::String::fromUTF8 (" \xe2\x80\xba ");
}

juce::String signedText (int number)
{
    // Widening comes before abs because the lowest int has no positive counterpart in 32 bits:
    // -2147483648 gives the digits 2147483648.
    const juce::String digits (std::abs ((juce::int64) number));

    if (number < 0)
        return juce::String::fromUTF8 ("\xe2\x88\x92") + digits;

    return number > 0 ? "+" + digits : digits;
}
} // namespace tavrel::ui
