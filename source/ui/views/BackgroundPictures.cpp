/*
 * Renders the window background into images: two blurred colour blobs, the panel shadows, and
 * glass panels on top. The blobs and shadows are first painted as transparent layers at half
 * resolution, then stretched and flattened with the glass into one opaque image at full
 * resolution. The layers are kept, so the glowing picture can be flattened from them later with
 * stronger blobs. That makes render a precondition of addGlow.
 */
#include "ui/views/BackgroundPictures.h"

#include "ui/BaseLayout.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"

#include <array>

namespace tavrel::ui
{
namespace
{
struct Panel
{
    juce::Rectangle<float> area;
    float cornerRadius;
};

std::array<Panel, 3> panels()
{
    return { { { baseLayout::topBar.toFloat(), baseLayout::topBarCornerRadius },
               { baseLayout::stage.toFloat(), baseLayout::panelCornerRadius },
               { baseLayout::library.toFloat(), baseLayout::panelCornerRadius } } };
}

struct Blob
{
    juce::Rectangle<float> area;
    juce::Colour colour;
};

constexpr float blobBlur = 64.0f;

std::array<Blob, 2> blobsFor (juce::Rectangle<int> bounds)
{
    const auto corner = bounds.getBottomRight().toFloat();
    // Both blobs hang over the window's edges, and the second follows the bottom right corner: in
    // a 1000 x 600 window it starts at (740, 400) and ends at (1140, 760).
    return { { { { -140.0f, -140.0f, 440.0f, 400.0f }, palette::sky },
               { { corner.x - 260.0f, corner.y - 200.0f, 400.0f, 360.0f }, withAlphaByte (palette::peach, 0xd4) } } };
}

/** A software image, because a native one may be tied to the message thread. */
template <typename Painter>
juce::Image paintLayer (juce::Image::PixelFormat format, juce::Rectangle<int> bounds, float scale, Painter painter)
{
    // At least one pixel each way keeps the image valid when the bounds are empty.
    juce::Image layer (format, std::max (juce::roundToInt (scale * (float) bounds.getWidth()), 1),
                       std::max (juce::roundToInt (scale * (float) bounds.getHeight()), 1), true,
                       juce::SoftwareImageType());
    {
        // The inner scope ends the drawing before the image is handed on. The transform lets
        // painters work in layout units at any resolution.
        juce::Graphics g (layer);
        g.addTransform (juce::AffineTransform::scale (scale));
        painter (g);
    }
    return layer;
}

void drawBlob (juce::Graphics& g, const Blob& blob)
{
    const auto& [area, colour] = blob;
    const auto centre = area.getCentre();
    const auto edge = area.getWidth() / 2.0f;
    const auto radius = edge + blobBlur;
    // The gradient imitates a blur without running one. A blob 440 wide has an edge at 220, stays
    // solid up to 156 and fades out at 284, which puts the stops at about 0.55, 0.66, 0.77 and
    // 0.89. The lower limit of 0 keeps the first stop from going negative for a blob narrower than
    // 128.
    const auto solid = std::max (edge - blobBlur, 0.0f);

    juce::ColourGradient gradient (colour, centre, withAlphaByte (colour, 0), centre.translated (radius, 0.0f), true);
    gradient.addColour (solid / radius, colour);
    gradient.addColour ((solid + edge) / 2.0f / radius, colour.withMultipliedAlpha (0.75f));
    gradient.addColour (edge / radius, colour.withMultipliedAlpha (0.45f));
    gradient.addColour ((edge + blobBlur / 2.0f) / radius, colour.withMultipliedAlpha (0.12f));

    const juce::Graphics::ScopedSaveState saved (g);
    // The gradient is circular, so squashing it about the centre gives the blob its height: 400 /
    // 440 scales it to about 0.91.
    g.addTransform (juce::AffineTransform::scale (1.0f, area.getHeight() / area.getWidth(), centre.x, centre.y));
    g.setGradientFill (gradient);
    g.fillEllipse (juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre));
}

void drawBlobs (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    for (const auto& blob : blobsFor (bounds))
        drawBlob (g, blob);
}

void drawPanelShadows (juce::Graphics& g)
{
    // Direct drawing keeps clear of the picture cache, which a worker thread must not touch.
    for (const auto& panel : panels())
        drawCardShadow (g, panel.area, panel.cornerRadius, Caching::direct);
}

void drawGlass (juce::Graphics& g, const Panel& panel)
{
    const auto& area = panel.area;

    // The end point lies below the corner by 0.4 of the width, which tilts the gradient on wide
    // panels: on one of 500 x 100 it runs to (500, 300) instead of (500, 100).
    g.setGradientFill ({ withAlphaByte (palette::white, 0xbd), area.getTopLeft(), withAlphaByte (palette::white, 0x75),
                         area.getBottomRight().translated (0.0f, 0.4f * area.getWidth()), false });
    g.fillRoundedRectangle (area, panel.cornerRadius);
    outlineInside (g, area, panel.cornerRadius, 1.0f, withAlphaByte (palette::white, 0xbf));

    const juce::Graphics::ScopedSaveState saved (g);
    // The highlight is the pixel row just inside the outline. The clip is inset by the outline's 1
    // px, with a radius smaller by the same amount, so the row ends at the rounded corners.
    g.reduceClipRegion (roundedPath (area.reduced (1.0f), panel.cornerRadius - 1.0f));
    g.setColour (withAlphaByte (palette::white, 0xf2));
    g.fillRect (area.withTrimmedTop (1.0f).withHeight (1.0f));
}

void stretchLayer (juce::Graphics& g, const juce::Image& layer, juce::Rectangle<int> bounds, float opacity,
                   const juce::RectangleList<int>& visiblePart)
{
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (visiblePart);
    g.setOpacity (opacity);
    g.drawImage (layer, bounds.toFloat());
}

juce::Image flatten (const BackgroundPictures& layers, float blobOpacity)
{
    // Stretching is most of the cost, and most of each layer is transparent.
    juce::RectangleList<int> aroundBlobs, aroundPanels (layers.bounds);

    // The blur reaches 64 px past the blob's edge, so the clip has to grow by as much or the fade
    // would end in a hard line.
    for (const auto& blob : blobsFor (layers.bounds))
        aroundBlobs.add (blob.area.expanded (blobBlur).toNearestInt());

    // The shadows lie only outside the panels. An inset of half the radius keeps the removed
    // rectangle within the rounded shape: a radius of 20 needs about 6 px and gets 10.
    for (const auto& panel : panels())
        aroundPanels.subtract (panel.area.reduced (panel.cornerRadius / 2.0f).toNearestInt());

    const auto paint = [&] (juce::Graphics& g)
    {
        // The order matters: the blobs have to lie under the glass to show through it, and the
        // opaque fill comes first because the image has no alpha.
        g.fillAll (palette::window);
        stretchLayer (g, layers.blobs, layers.bounds, blobOpacity, aroundBlobs);
        stretchLayer (g, layers.shadows, layers.bounds, 1.0f, aroundPanels);

        for (const auto& panel : panels())
            drawGlass (g, panel);
    };

    // Painting happens in a software image, and only the finished picture is converted to the
    // native type.
    return juce::NativeImageType().convert (paintLayer (juce::Image::RGB, layers.bounds, layers.scale, paint));
}
} // namespace

BackgroundPictures BackgroundPictures::render (juce::Rectangle<int> bounds, float scale)
{
    BackgroundPictures pictures { .bounds = bounds, .scale = scale };
    pictures.blobs =
        paintLayer (juce::Image::ARGB, bounds, scale / 2.0f, [&] (juce::Graphics& g) { drawBlobs (g, bounds); });
    pictures.shadows = paintLayer (juce::Image::ARGB, bounds, scale / 2.0f, drawPanelShadows);
    // Flattening reads the bounds, the scale and both layers, so they must be set before this.
    pictures.base = flatten (pictures, 0.6f);
    return pictures;
}

void BackgroundPictures::addGlow()
{
    // Only the blob opacity differs from the base, 0.8 against 0.6, so a half-way fade between the
    // two looks like about 0.7.
    glow = flatten (*this, 0.8f);
}
} // namespace tavrel::ui
