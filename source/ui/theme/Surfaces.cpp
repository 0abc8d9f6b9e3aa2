/*
 * Paints the raised and sunken surfaces of the interface: recesses, key faces with their base and
 * shadow, focus rings and rounded outlines. The callers supply the geometry, and the inner shadow
 * of a well goes through the picture cache. Where straight strips have to follow rounded corners,
 * the outline becomes the clip region inside a saved graphics state, so the caller's clip comes
 * back afterwards.
 */
#include "ui/theme/Surfaces.h"

#include "ui/theme/Palette.h"
#include "ui/theme/PictureCache.h"
#include "ui/theme/Shadows.h"

namespace tavrel::ui
{
namespace
{
void paintInnerShadow (juce::Graphics& g, juce::Rectangle<float> well, float cornerRadius)
{
    // Under the even-odd rule the well is a hole in a rectangle 20 px larger on each side. The
    // shadow of that frame, moved 2 px down, falls into the hole and is strongest along its top
    // edge.
    auto surround = roundedPath (well, cornerRadius);
    surround.addRectangle (well.expanded (20.0f));
    surround.setUsingNonZeroWinding (false);
    juce::DropShadow (withAlphaByte (palette::blueGrey, 0x29), 4, { 0, 2 }).drawForPath (g, surround);
}

void drawFace (juce::Graphics& g, juce::Rectangle<float> face, float cornerRadius, bool pressed)
{
    const auto outline = roundedPath (face, cornerRadius);

    auto gradient = juce::ColourGradient::vertical (palette::white, palette::capShade, face);
    gradient.addColour (0.6, palette::capMid);
    g.setGradientFill (gradient);
    g.fillPath (outline);

    // The strips below are plain rectangles, so the clip has to round them off at the corners.
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (outline);

    if (pressed)
    {
        const auto shade = face.withHeight (5.0f);
        g.setGradientFill (juce::ColourGradient::vertical (withAlphaByte (palette::blueGrey, 0x1a),
                                                           withAlphaByte (palette::blueGrey, 0), shade));
        g.fillRect (shade);
    }
    else
    {
        g.setColour (palette::white);
        g.fillRect (face.withHeight (1.0f));
        g.setColour (withAlphaByte (palette::blueGrey, 0x0f));
        g.fillRect (face.withTop (face.getBottom() - 2.0f));
    }
}
} // namespace

void drawWell (juce::Graphics& g, juce::Rectangle<float> area, float cornerRadius, juce::Colour colour)
{
    if (area.isEmpty() || ! g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return;

    const auto outline = roundedPath (area, cornerRadius);
    g.setColour (colour);
    g.fillPath (outline);

    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (outline);
    // Painted from a zero origin, the picture does not depend on where the well lies. The radius
    // is in the key because it changes the shape of the shadow.
    drawCachedPicture (g, area, "well" + lengthKey (cornerRadius),
                       [&] (juce::Graphics& picture)
                       { paintInnerShadow (picture, area.withZeroOrigin(), cornerRadius); });

    g.setColour (withAlphaByte (palette::white, 0xe6));
    g.fillRect (area.withTop (area.getBottom() - 1.0f).reduced (cornerRadius / 2.0f, 0.0f));
}

juce::Rectangle<float> drawKeyCapBody (juce::Graphics& g, juce::Rectangle<float> area, const KeyCapBody& key)
{
    if (key.pressed)
    {
        // The face sinks onto the place where the base showed, so no base is drawn: with a travel
        // of 3, a face at y = 10 moves to y = 13.
        area.translate (0.0f, key.travel);
        drawSoftShadow (g, area, key.cornerRadius,
                        { .offsetY = 2, .blur = 4, .spread = -2, .colour = withAlphaByte (palette::deepBlue, 0x40) });
    }
    else
    {
        if (! key.flat)
            drawSoftShadow (
                g, area, key.cornerRadius,
                { .offsetY = 7, .blur = 14, .spread = -6, .colour = withAlphaByte (palette::deepBlue, 0x4a) });

        fillRounded (g, area.translated (0.0f, key.flat ? 2.0f : key.travel), key.cornerRadius, palette::skirt);
    }

    if (! area.isEmpty())
        drawFace (g, area, key.cornerRadius, key.pressed);

    return area;
}

void drawFocusRing (juce::Graphics& g, juce::Rectangle<float> area, float cornerRadius)
{
    g.setColour (withAlphaByte (palette::accent, 0x66));
    // The 3 px stroke is centred 2 px outside the area, so it covers the band from 0.5 to 3.5 px
    // outside and leaves a thin gap.
    g.drawRoundedRectangle (area.expanded (2.0f), cornerRadius + 2.0f, 3.0f);
}

void fillRounded (juce::Graphics& g, juce::Rectangle<float> area, float cornerRadius, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRoundedRectangle (area, cornerRadius);
}

void outlineInside (juce::Graphics& g, juce::Rectangle<float> area, float cornerRadius, float thickness,
                    juce::Colour colour)
{
    g.setColour (colour);
    g.drawRoundedRectangle (area.reduced (thickness / 2.0f), cornerRadius, thickness);
}

juce::Path roundedPath (juce::Rectangle<float> area, float cornerRadius)
{
    juce::Path path;
    path.addRoundedRectangle (area, cornerRadius);
    return path;
}

juce::PathStrokeType roundStroke (float thickness)
{
    return { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}
} // namespace tavrel::ui
