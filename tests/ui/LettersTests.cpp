/*
 * Checks that names in other scripts are drawn with real letters, in plain text and in edit
 * fields, and that fallback faces leave the embedded letters as they were. Pictures are compared
 * only with others made by the same function, so size and layout cancel out and a difference comes
 * from the letters. JUCE's major version decides what is built: before 8, the fallback face is
 * also tested by itself, down to its single glyphs.
 */
#include "support/Pictures.h"
#include "ui/theme/FallbackTypeface.h"
#include "ui/theme/Text.h"

#include <EmbeddedAssets.h>
#include <gtest/gtest.h>

namespace tavrel::test
{
namespace
{
using namespace ui;

juce::Image drawnText (const juce::String& text, const juce::Font& font)
{
    return painted (160, 40, 2.0f,
                    [&] (auto& g) { drawText (g, text, font, juce::Colours::black, juce::Rectangle (160, 40)); });
}

juce::Image drawnField (const juce::String& text, const juce::Font& font)
{
    juce::TextEditor field;
    styleTextEditor (field, font, juce::Colours::black);
    field.setBounds (0, 0, 160, 40);
    // The false keeps the field from sending a change message.
    field.setText (text, false);
    return field.createComponentSnapshot (field.getLocalBounds(), true, 2.0f);
}

// Held as UTF-8 bytes and read with fromUTF8, since a juce::String made straight from a char
// pointer expects ASCII. The last is beyond U+FFFF and so takes a pair in UTF-16.
const char* const namesInOtherScripts[] = { "東京の夜", "我的歌", "🎤" };

#if JUCE_MAJOR_VERSION >= 8
/** JUCE 8 finds a face for a letter by itself, and reports one that it draws as a box with an assertion, so each letter
    must come from a face that has it, and show. */
void expectEachLetterDrawnAsItself (const juce::Font& font,
                                    const std::function<juce::Image (const juce::String&)>& draw)
{
    // A difference from a blank picture can't tell a letter from a box, so the face is asked for
    // the letter as well. The picture then shows that the face really draws something.
    const auto nothing = draw (" ");

    for (const auto* name : namesInOtherScripts)
        for (const auto letter : juce::String::fromUTF8 (name))
        {
            const auto text = juce::String::charToString (letter);
            const auto face = font.findSuitableFontForText (text).getTypefacePtr();

            EXPECT_TRUE (face != nullptr && face->getNominalGlyphForCodepoint (letter).has_value())
                << text << " has no face to be drawn from with " << font.getTypefaceName();
            EXPECT_GT (largestDifference (draw (text), nothing), 0) << text << " is not drawn";
        }
}
#else
// No face has it, so it is drawn as the face's box for a missing letter.
const auto missingLetter = juce::String::charToString (0xffff);

/** Each letter on its own, as a list row, a title or a field would draw it. */
void expectEachLetterDrawnAsItself (const juce::Font& font,
                                    const std::function<juce::Image (const juce::String&)>& draw)
{
    // Drawn the same way as each letter, so a letter that no face has gives this same picture and
    // a difference of 0.
    const auto box = draw (missingLetter);

    for (const auto* name : namesInOtherScripts)
        for (const auto letter : juce::String::fromUTF8 (name))
            EXPECT_GT (largestDifference (draw (juce::String::charToString (letter)), box), 0)
                << juce::String::charToString (letter) << " is drawn as a missing letter in " << font.getTypefaceName();
}
#endif

TEST (Letters, OfOtherScriptsAreDrawnInTheListsTitlesAndFields)
{
    // Each weight has a face of its own, so each must find the other scripts for itself.
    for (const auto weight : { Weight::medium, Weight::semiBold, Weight::bold })
    {
        const auto font = uiFont (15.0f, weight);
        expectEachLetterDrawnAsItself (font, [&] (const auto& text) { return drawnText (text, font); });
        expectEachLetterDrawnAsItself (font, [&] (const auto& text) { return drawnField (text, font); });
    }
}

#if JUCE_MAJOR_VERSION < 8
/** Laid out and drawn afresh: JUCE keeps laid-out lines and drawn glyphs by the font's name and size, which the two
    faces share. */
juce::Image drawnAfresh (const juce::String& text, const juce::Font& font)
{
    juce::Typeface::clearTypefaceCache();
    return painted (160, 40, 2.0f,
                    [&] (auto& g)
                    {
                        juce::GlyphArrangement line;
                        line.addLineOfText (font, text, 4.0f, 28.0f);
                        g.setColour (juce::Colours::black);
                        line.draw (g);
                    });
}

juce::Image fieldAfresh (const juce::String& text, const juce::Font& font)
{
    juce::Typeface::clearTypefaceCache();
    return drawnField (text, font);
}

// With nothing to fall back on, a FallbackTypeface has only the face it wraps.
std::vector<juce::Typeface::Ptr> noFaces()
{
    return {};
}

// Height and tracking are the same for any typeface given, so two fonts made here differ only in
// their faces.
juce::Font fontOf (juce::Typeface::Ptr typeface)
{
    juce::Font font (typeface);
    font.setHeight (15.0f);
    font.setExtraKerningFactor (usualTracking);
    return font;
}

TEST (FallbackTypeface, LeavesTheEmbeddedLettersAsTheEmbeddedFaceDrawsThem)
{
    const auto embedded = juce::Typeface::createSystemTypefaceFor (embedded::InterTight_600SemiBold_ttf,
                                                                   embedded::InterTight_600SemiBold_ttfSize);
    const auto plain = fontOf (embedded);
    const auto withFallbacks = fontOf (new FallbackTypeface (embedded, systemFallbackFaces));

    // The texts hold digits, pairs of letters that kern, accents and signs, where a glyph or an
    // advance taken from another face would shift what follows.
    for (const auto* text : { "Favourites 0:02 D minor", "AVAWAY To Ty", "Café Zoë · Ärger −3 ½", "" })
    {
        const auto latin = juce::String::fromUTF8 (text);
        EXPECT_EQ (textWidth (withFallbacks, latin), textWidth (plain, latin)) << text;
        EXPECT_EQ (largestDifference (drawnAfresh (latin, withFallbacks), drawnAfresh (latin, plain)), 0) << text;
        EXPECT_EQ (largestDifference (fieldAfresh (latin, withFallbacks), fieldAfresh (latin, plain)), 0) << text;
    }

    // Another ascent or descent would move lines that hold no other script at all.
    EXPECT_EQ (withFallbacks.getAscent(), plain.getAscent());
    EXPECT_EQ (withFallbacks.getDescent(), plain.getDescent());
    EXPECT_EQ (withFallbacks.getTypefaceName(), plain.getTypefaceName());

    // What a face without fallbacks does, and what was seen before there were any.
    const auto nothingFound = fontOf (new FallbackTypeface (embedded, noFaces));
    const auto name = juce::String::fromUTF8 ("我的歌");
    EXPECT_EQ (largestDifference (drawnAfresh (name, nothingFound), drawnAfresh (name, plain)), 0);
    // This one has to differ. It shows that the fallbacks do draw here, so the equal pictures
    // above do not come from a fallback that does nothing.
    EXPECT_GT (largestDifference (drawnAfresh (name, withFallbacks), drawnAfresh (name, plain)), 0);
}

/** Answers as a GDI face does: with a glyph for each half of a letter's UTF-16 pair, neither of which it has. */
class PairHalvesFace : public juce::Typeface
{
public:
    explicit PairHalvesFace (juce::Typeface::Ptr face) : Typeface ("Pair halves", "Regular"), inner (std::move (face))
    {
    }

    float getAscent() const override { return inner->getAscent(); }
    float getDescent() const override { return inner->getDescent(); }
    float getHeightToPointsFactor() const override { return inner->getHeightToPointsFactor(); }
    // Widths and positions are asked for with the text in halves. Outlines go by glyph numbers
    // that the inner face gave out itself, so they pass through unchanged.
    float getStringWidth (const juce::String& text) override { return inner->getStringWidth (inHalves (text)); }
    bool getOutlineForGlyph (int glyph, juce::Path& path) override { return inner->getOutlineForGlyph (glyph, path); }

    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& offsets) override
    {
        inner->getGlyphPositions (inHalves (text), glyphs, offsets);
    }

private:
    static juce::String inHalves (const juce::String& text)
    {
        // Each letter above 0xffff becomes two that no face has, so "🎤 mic", with 5 letters, gives
        // 6 glyphs.
        juce::String halves;

        for (const auto letter : text)
            halves += letter > 0xffff ? missingLetter + missingLetter : juce::String::charToString (letter);

        return halves;
    }

    const juce::Typeface::Ptr inner;
};

TEST (FallbackTypeface, GivesALetterBeyondTheFirstPlaneOneGlyphWhereTheFaceGivesItTwo)
{
    const auto embedded = juce::Typeface::createSystemTypefaceFor (embedded::InterTight_500Medium_ttf,
                                                                   embedded::InterTight_500Medium_ttfSize);
    // With no face to take the emoji from, as on Windows, where no GDI face has a letter beyond the first plane.
    const auto font = fontOf (new FallbackTypeface (new PairHalvesFace (embedded), noFaces));
    // 13 letters, 3 of them emoji, for which the wrapped face alone would give 16 glyphs.
    const auto name = juce::String::fromUTF8 ("🎤 mic take 🎤🎤");

    juce::GlyphArrangement line;
    line.addLineOfText (font, name, 0.0f, 0.0f);
    // One glyph for each letter also lets the loop below use one index for both.
    ASSERT_EQ (line.getNumGlyphs(), name.length());

    // A glyph marked as whitespace is left out when the line is drawn, so only the spaces may be
    // marked.
    for (int i = 0; i < line.getNumGlyphs(); ++i)
        EXPECT_EQ (line.getGlyph (i).isWhitespace(), name[i] == ' ') << "Letter " << i << " would not be drawn";

    // The box takes in whitespace too, so the width of a second half that was dropped would show
    // here.
    EXPECT_NEAR (line.getBoundingBox (0, -1, true).getWidth(), textWidth (font, name), 0.01f);
}

TEST (FallbackTypeface, KeepsTheEmbeddedLettersOfAMixedNameInPlace)
{
    const auto embedded = juce::Typeface::createSystemTypefaceFor (embedded::InterTight_500Medium_ttf,
                                                                   embedded::InterTight_500Medium_ttfSize);
    const auto font = fontOf (new FallbackTypeface (embedded, systemFallbackFaces));
    const auto name = juce::String::fromUTF8 ("🎤 mic take");
    const auto emoji = juce::String::fromUTF8 ("🎤");

    juce::GlyphArrangement mixed, alone;
    mixed.addLineOfText (font, name, 0.0f, 0.0f);
    // JUCE counts whole code points, so the emoji's length is 1. The rest, " mic take", gives 9
    // glyphs against 10 in the mixed line.
    alone.addLineOfText (font, name.substring (emoji.length()), 0.0f, 0.0f);
    ASSERT_EQ (mixed.getNumGlyphs(), alone.getNumGlyphs() + 1);

    // Glyph 1 is the space after the emoji, and its left edge is how far the emoji pushes the
    // rest. Glyph i + 1 of the mixed line must then be glyph i of the other, moved by just that.
    const auto shift = mixed.getGlyph (1).getLeft();
    EXPECT_NEAR (shift, textWidth (font, emoji), 0.01f);

    for (int i = 0; i < alone.getNumGlyphs(); ++i)
    {
        EXPECT_EQ (mixed.getGlyph (i + 1).getCharacter(), alone.getGlyph (i).getCharacter());
        EXPECT_NEAR (mixed.getGlyph (i + 1).getLeft(), shift + alone.getGlyph (i).getLeft(), 0.01f);
    }
}
#endif
} // namespace
} // namespace tavrel::test
