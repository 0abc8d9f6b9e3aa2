/*
 * Draws small icons from strokes and fills laid out on a grid of 16 by 16. paintGlyph sets the
 * colour, fits the grid into the bounds with a transform and hands over to paintOnGrid; the grip
 * is drawn before that transform, in the units of the bounds. drawGlyphCached wraps the same
 * painting in a kept picture.
 */
#include "ui/theme/Glyphs.h"

#include "ui/theme/Palette.h"
#include "ui/theme/PictureCache.h"
#include "ui/theme/Surfaces.h"

namespace tavrel::ui
{
namespace
{
using Point = juce::Point<float>;
using Line = std::initializer_list<Point>;

// Each line becomes a subpath of its own and needs at least one point, because its first is read
// to start it.
juce::Path pathThrough (std::initializer_list<Line> lines)
{
    juce::Path path;

    for (const auto& line : lines)
    {
        path.startNewSubPath (*line.begin());
        std::for_each (line.begin() + 1, line.end(), [&] (Point point) { path.lineTo (point); });
    }

    return path;
}

juce::Path heartPath()
{
    // Runs from the tip at the bottom up the left lobe to the notch at (8, 4), then down the right
    // one. The halves mirror each other about x = 8, so a point changed on one side needs its
    // partner at 16 - x changed too.
    juce::Path heart;
    heart.startNewSubPath (8.0f, 13.6f);
    heart.cubicTo (4.6f, 11.2f, 1.8f, 8.8f, 2.0f, 5.9f);
    heart.cubicTo (2.2f, 3.6f, 4.0f, 2.3f, 5.6f, 2.4f);
    heart.cubicTo (6.8f, 2.4f, 7.6f, 3.1f, 8.0f, 4.0f);
    heart.cubicTo (8.4f, 3.1f, 9.2f, 2.4f, 10.4f, 2.4f);
    heart.cubicTo (12.0f, 2.3f, 13.8f, 3.6f, 14.0f, 5.9f);
    heart.cubicTo (14.2f, 8.8f, 11.4f, 11.2f, 8.0f, 13.6f);
    heart.closeSubPath();
    return heart;
}

void stroke (juce::Graphics& g, float thickness, std::initializer_list<Line> lines)
{
    g.strokePath (pathThrough (lines), roundStroke (thickness));
}

void paintSliders (juce::Graphics& g, juce::Colour colour)
{
    for (const auto centre : { Point (6, 4.5f), Point (10.5f, 8), Point (5, 11.5f) })
    {
        stroke (g, 1.6f, { { { 3, centre.y }, { 13, centre.y } } });

        const auto knob = juce::Rectangle<float> (2.8f, 2.8f).withCentre (centre);
        // The white fill hides the line behind the knob. The colour is then put back, both for the
        // rim and for the next slider's line.
        g.setColour (palette::white);
        g.fillEllipse (knob);
        g.setColour (colour);
        g.drawEllipse (knob, 1.6f);
    }
}

void paintGrip (juce::Graphics& g, juce::Rectangle<float> bounds)
{
    // Two columns of three dots, 11 by 18 in all, whatever the size of the bounds.
    for (const auto x : { 0.0f, 7.0f })
        for (const auto y : { 0.0f, 7.0f, 14.0f })
            g.fillRoundedRectangle (bounds.getX() + x, bounds.getCentreY() - 9.5f + y, 4.0f, 4.0f, 2.0f);
}

void paintOnGrid (juce::Graphics& g, Glyph glyph, juce::Colour colour)
{
    switch (glyph)
    {
        case Glyph::play:
            return g.fillPath (pathThrough ({ { { 4, 2.5f }, { 4, 13.5f }, { 13.5f, 8 }, { 4, 2.5f } } }));
        case Glyph::chevron: return stroke (g, 2.6f, { { { 3.2f, 5.6f }, { 8, 10.4f }, { 12.8f, 5.6f } } });
        case Glyph::settings: return paintSliders (g, colour);
        case Glyph::cross: return stroke (g, 1.8f, { { { 4, 4 }, { 12, 12 } }, { { 12, 4 }, { 4, 12 } } });
        case Glyph::check: return stroke (g, 2.2f, { { { 3, 8.5f }, { 6.2f, 11.5f }, { 13, 4.5f } } });
        case Glyph::minus: return stroke (g, 1.6f, { { { 4, 8 }, { 12, 8 } } });
        case Glyph::plus: return stroke (g, 1.6f, { { { 4, 8 }, { 12, 8 } }, { { 8, 4 }, { 8, 12 } } });
        case Glyph::heart: return g.strokePath (heartPath(), roundStroke (1.6f));
        case Glyph::heartFilled: return g.fillPath (heartPath());
        // paintGlyph returns before it gets here with a grip; the case keeps the switch complete.
        case Glyph::grip: return;

        case Glyph::pause: g.fillRoundedRectangle (4, 3, 3, 10, 1); return g.fillRoundedRectangle (9, 3, 3, 10, 1);

        case Glyph::reverse:
            return stroke (g, 1.6f,
                           { { { 13, 6 }, { 3.5f, 6 } },
                             { { 6.5f, 3 }, { 3.5f, 6 }, { 6.5f, 9 } },
                             { { 3, 11.5f }, { 12.5f, 11.5f } } });

        case Glyph::folder:
        {
            // The tab is left open below, where the top edge of the body, also at y = 4.5, closes
            // it.
            auto folder = pathThrough ({ { { 2.5f, 4.5f }, { 3.5f, 2.8f }, { 7, 2.8f }, { 8, 4.5f } } });
            folder.addRoundedRectangle (2.0f, 4.5f, 12.0f, 8.5f, 1.5f);
            return g.strokePath (folder, roundStroke (1.5f));
        }
    }
}
} // namespace

void paintGlyph (juce::Graphics& g, Glyph glyph, juce::Rectangle<float> bounds, juce::Colour colour)
{
    if (bounds.isEmpty())
        return;

    const juce::Graphics::ScopedSaveState saved (g);
    g.setColour (colour);

    if (glyph == Glyph::grip)
        return paintGrip (g, bounds);

    const juce::Rectangle<float> grid (16.0f, 16.0f);
    // Bounds of 24 by 20 scale the grid by 20 / 16 = 1.25 and leave 2 free at each side. Line
    // widths scale too, so a stroke of 1.6 comes out 2 wide.
    g.addTransform (juce::RectanglePlacement (juce::RectanglePlacement::centred).getTransformToFit (grid, bounds));
    paintOnGrid (g, glyph, colour);
}

void drawGlyphCached (juce::Graphics& g, Glyph glyph, juce::Rectangle<float> bounds, juce::Colour colour)
{
    // Room for soft edges that reach just past the bounds, which the picture's border would cut
    // off. The painter starts at (0, 0), so placing the bounds at (2, 2) puts the glyph back where
    // it was asked for.
    constexpr auto margin = 2.0f;

    drawCachedPicture (g, bounds.expanded (margin), "g" + juce::String ((int) glyph) + "c" + colour.toString(),
                       [&] (juce::Graphics& picture)
                       { paintGlyph (picture, glyph, bounds.withPosition (margin, margin), colour); });
}
} // namespace tavrel::ui
