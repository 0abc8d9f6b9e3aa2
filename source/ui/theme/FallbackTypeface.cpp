#include "ui/theme/FallbackTypeface.h"

#if JUCE_MAJOR_VERSION < 8

namespace tavrel::ui
{
namespace
{
// No face maps a noncharacter, so each answers it with what it draws for a letter that it lacks.
constexpr juce::juce_wchar surelyMissing = 0xffff;

// Above every code point and every glyph index, so that a glyph number can carry the face that it came from.
constexpr int glyphsPerFace = 1 << 22;

/** The first glyph of a letter in a face, alone. */
std::optional<int> glyphOf (juce::Typeface& face, juce::juce_wchar letter)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    face.getGlyphPositions (juce::String::charToString (letter), glyphs, offsets);
    return glyphs.isEmpty() ? std::nullopt : std::optional (glyphs.getFirst());
}

// A GDI face gives each half of a letter's UTF-16 pair a glyph of its own, where every other face gives the letter one.
// JUCE takes glyphs and letters to come in step, so such a letter is laid out on its own.
bool isBeyondFirstPlane (juce::juce_wchar letter)
{
    constexpr juce::juce_wchar lastOfFirstPlane = 0xffff;
    return letter > lastOfFirstPlane;
}

bool needsNoFallback (juce::juce_wchar letter)
{
    // The embedded face has every printable letter of ASCII, and a space draws nothing in any face.
    constexpr juce::juce_wchar firstBeyondAscii = 0x80;
    return letter < firstBeyondAscii || juce::CharacterFunctions::isWhitespace (letter);
}
} // namespace

FallbackTypeface::Face::Face (juce::Typeface::Ptr face) : typeface (std::move (face))
{
    if (const auto glyph = glyphOf (*typeface, surelyMissing))
    {
        missingGlyph = *glyph;
        typeface->getOutlineForGlyph (*glyph, missingShape);
    }
}

bool FallbackTypeface::Face::lacks (juce::juce_wchar letter) const
{
    const auto glyph = glyphOf (*typeface, letter);

    // A GDI face answers a letter that it lacks with its default glyph, and a FreeType face with the shape of that
    // glyph under the letter's own number.
    if (! glyph || *glyph == missingGlyph)
        return true;

    juce::Path shape;
    typeface->getOutlineForGlyph (*glyph, shape);
    return shape.isEmpty() || shape == missingShape;
}

FallbackTypeface::FallbackTypeface (juce::Typeface::Ptr embeddedFace, FindFaces find)
    : Typeface (embeddedFace->getName(), embeddedFace->getStyle()),
      embedded (std::move (embeddedFace)),
      findFallbacks (std::move (find))
{
}

float FallbackTypeface::getAscent() const
{
    return embedded.typeface->getAscent();
}

float FallbackTypeface::getDescent() const
{
    return embedded.typeface->getDescent();
}

float FallbackTypeface::getHeightToPointsFactor() const
{
    return embedded.typeface->getHeightToPointsFactor();
}

bool FallbackTypeface::isHinted() const
{
    return embedded.typeface->isHinted();
}

float FallbackTypeface::getStringWidth (const juce::String& text)
{
    auto width = 0.0f;

    for (const auto& run : splitByFace (text))
        width += faceAt (run.face)->getStringWidth (run.text);

    return width;
}

void FallbackTypeface::getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs,
                                          juce::Array<float>& xOffsets)
{
    xOffsets.add (0.0f);
    auto runStart = 0.0f;

    for (const auto& run : splitByFace (text))
    {
        juce::Array<int> runGlyphs;
        juce::Array<float> runOffsets;
        faceAt (run.face)->getGlyphPositions (run.text, runGlyphs, runOffsets);

        // A letter beyond the first plane stands alone, and gets one glyph with the advance of all that it was given.
        const auto count = std::min (runGlyphs.size(), run.text.length());

        for (int i = 0; i < count; ++i)
        {
            glyphs.add (fromFace (run.face, runGlyphs[i]));
            xOffsets.add (runStart + runOffsets[i + 1 == count ? runGlyphs.size() : i + 1]);
        }

        runStart += runOffsets[runGlyphs.size()];
    }
}

bool FallbackTypeface::getOutlineForGlyph (int glyphNumber, juce::Path& path)
{
    const auto [face, glyph] = toFace (glyphNumber);
    return face != nullptr && face->getOutlineForGlyph (glyph, path);
}

juce::EdgeTable* FallbackTypeface::getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform,
                                                         float fontHeight)
{
    const auto [face, glyph] = toFace (glyphNumber);
    return face != nullptr ? face->getEdgeTableForGlyph (glyph, transform, fontHeight) : nullptr;
}

std::vector<FallbackTypeface::Run> FallbackTypeface::splitByFace (const juce::String& text)
{
    std::vector<Run> runs;
    auto start = text.getCharPointer();
    auto startFace = size_t { 0 };
    auto lastStoodAlone = false;

    for (auto letter = start; ! letter.isEmpty();)
    {
        const auto here = letter;
        const auto code = letter.getAndAdvance();
        const auto face = faceFor (code);
        const auto standsAlone = isBeyondFirstPlane (code);

        if ((face != startFace || standsAlone || lastStoodAlone) && here != start)
        {
            runs.push_back ({ startFace, juce::String (start, here) });
            start = here;
        }

        startFace = face;
        lastStoodAlone = standsAlone;
    }

    // A text in one face is handed on whole, as the embedded face alone would measure it.
    if (runs.empty())
        return { { startFace, text } };

    runs.push_back ({ startFace, juce::String (start) });
    return runs;
}

size_t FallbackTypeface::faceFor (juce::juce_wchar letter)
{
    if (needsNoFallback (letter))
        return 0;

    const juce::ScopedLock locked (lock);

    if (const auto known = faceOfLetter.find (letter); known != faceOfLetter.end())
        return known->second;

    auto face = size_t { 0 };

    if (embedded.lacks (letter))
    {
        if (! fallbacks)
        {
            fallbacks.emplace();

            for (auto& typeface : findFallbacks())
                if (typeface != nullptr)
                    fallbacks->emplace_back (std::move (typeface));
        }

        for (size_t i = 0; i < fallbacks->size() && face == 0; ++i)
            if (! (*fallbacks)[i].lacks (letter))
                face = i + 1;
    }

    faceOfLetter.emplace (letter, face);
    return face;
}

int FallbackTypeface::fromFace (size_t face, int glyph)
{
    return face == 0 || glyph < 0 ? glyph : (int) face * glyphsPerFace + glyph;
}

std::pair<juce::Typeface::Ptr, int> FallbackTypeface::toFace (int glyphNumber)
{
    if (glyphNumber < glyphsPerFace)
        return { embedded.typeface, glyphNumber };

    return { faceAt ((size_t) (glyphNumber / glyphsPerFace)), glyphNumber % glyphsPerFace };
}

juce::Typeface::Ptr FallbackTypeface::faceAt (size_t face)
{
    if (face == 0)
        return embedded.typeface;

    const juce::ScopedLock locked (lock);
    return fallbacks && face <= fallbacks->size() ? (*fallbacks)[face - 1].typeface : nullptr;
}

std::vector<juce::Typeface::Ptr> systemFallbackFaces()
{
    // Faces for Chinese, Japanese and Korean first, then faces of wide reach, then faces for symbols and emoji, as
    // Linux and Windows name them. Those that are not installed are passed over.
    static constexpr const char* families[] = {
        "Noto Sans CJK JP", "Noto Sans CJK SC", "Droid Sans Fallback", "Yu Gothic",
        "Microsoft YaHei",  "Malgun Gothic",    "DejaVu Sans",         "Segoe UI",
        "Symbola",          "Segoe UI Symbol",  "Segoe UI Emoji",
    };

    // Any height: a typeface is measured at a height of 1.
    constexpr float anyHeight = 14.0f;

    const auto installed = juce::Font::findAllTypefaceNames();
    std::vector<juce::Typeface::Ptr> faces;

    for (const auto* family : families)
    {
        if (! installed.contains (family))
            continue;

        const auto styles = juce::Font::findAllTypefaceStyles (family);
        const auto regular = styles.contains ("Regular") || styles.isEmpty() ? juce::String ("Regular") : styles[0];
        faces.push_back (juce::Typeface::createSystemTypefaceFor (juce::Font (family, regular, anyHeight)));
    }

    return faces;
}
} // namespace tavrel::ui

#endif
