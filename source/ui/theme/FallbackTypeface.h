#pragma once

#include <juce_graphics/juce_graphics.h>

// JUCE 8 finds the system's faces for missing letters by itself.
#if JUCE_MAJOR_VERSION < 8

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tavrel::ui
{
/** The embedded typeface, with each letter that it lacks drawn from the first fallback face that has it. JUCE 7 draws
    an empty box for a letter that an embedded face lacks, and never reaches its own fallback.

    A text of letters that the embedded face has is measured and drawn by that face alone, kerning and all. The
    fallback faces are looked for when the first letter that the embedded face lacks is met. */
class FallbackTypeface : public juce::Typeface
{
public:
    using FindFaces = std::function<std::vector<juce::Typeface::Ptr>()>;

    FallbackTypeface (juce::Typeface::Ptr embedded, FindFaces findFallbacks);

    float getAscent() const override;
    float getDescent() const override;
    float getHeightToPointsFactor() const override;
    bool isHinted() const override;
    float getStringWidth (const juce::String&) override;
    void getGlyphPositions (const juce::String&, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override;
    bool getOutlineForGlyph (int glyphNumber, juce::Path&) override;
    juce::EdgeTable* getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform&, float fontHeight) override;

private:
    /** A face, and what it draws for a letter that it lacks. */
    struct Face
    {
        explicit Face (juce::Typeface::Ptr);

        bool lacks (juce::juce_wchar) const;

        juce::Typeface::Ptr typeface;
        int missingGlyph = -1;
        juce::Path missingShape;
    };

    struct Run
    {
        size_t face;
        juce::String text;
    };

    std::vector<Run> splitByFace (const juce::String&);

    /** 0 for the embedded face, else 1 + the index of the fallback. */
    size_t faceFor (juce::juce_wchar);

    /** A glyph number that carries its face. The embedded face's numbers are left as they are. */
    static int fromFace (size_t face, int glyph);
    std::pair<juce::Typeface::Ptr, int> toFace (int glyphNumber);
    juce::Typeface::Ptr faceAt (size_t face);

    const Face embedded;

    // Text may be measured on more than one thread.
    juce::CriticalSection lock;
    FindFaces findFallbacks;
    std::optional<std::vector<Face>> fallbacks;
    std::unordered_map<juce::juce_wchar, size_t> faceOfLetter;
};

/** The installed faces that cover the most letters beyond the embedded ones, in the order in which they are tried. */
std::vector<juce::Typeface::Ptr> systemFallbackFaces();
} // namespace tavrel::ui

#endif
