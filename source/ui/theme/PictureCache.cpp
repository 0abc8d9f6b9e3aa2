/*
 * Keeps rendered pictures by key and draws them again instead of running their painters.
 * PictureCache::draw adds the scale to the key, looks the picture up, renders it if it is absent
 * and passes it to drawPicture. drawCachedPicture goes the same way, but adds the size to the key
 * and moves the origin to the area's corner; a direct caller of draw must put the size in its key
 * itself.
 */
#include "ui/theme/PictureCache.h"

#include "ui/theme/Assets.h"

namespace tavrel::ui
{
namespace
{
constexpr size_t mostPictures = 401;
}

float pictureScale (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // Nearby scales share a picture: 1.1 becomes 1.0, and 1.15 becomes 1.25.
    return juce::jlimit (1.0f, 4.0f, std::round (scale * 4.0f) / 4.0f);
}

void drawCachedPicture (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& key, const Painter& painter)
{
    // The leading "p" keeps these keys apart from those of the shadows, which start with "s" in
    // the same map.
    Assets::getInstance()->getPictureCache().draw (g, area, "p" + key + "|" + sizeKey (area),
                                                   [&] (juce::Graphics& picture)
                                                   {
                                                       picture.addTransform (
                                                           juce::AffineTransform::translation (area.getPosition()));
                                                       painter (picture);
                                                   });
}

juce::String sizeKey (juce::Rectangle<float> area)
{
    return lengthKey (area.getWidth()) + "x" + lengthKey (area.getHeight());
}

juce::String lengthKey (float length)
{
    // Whole tenths, because formatting a fraction takes longer than copying a small picture.
    return juce::String (juce::roundToInt (length * 10.0f));
}

juce::Image renderPicture (juce::Rectangle<float> area, float scale, const Painter& painter)
{
    // A side that rounds to 0 is raised to 1, so that even a tiny area gives a valid image.
    juce::Image picture (juce::Image::ARGB, std::max (juce::roundToInt (scale * area.getWidth()), 1),
                         std::max (juce::roundToInt (scale * area.getHeight()), 1), true);
    {
        juce::Graphics g (picture);
        // Moved first, then scaled: for an area at (10, 0) and a scale of 2, the point (13, 4)
        // lands on the pixel (6, 8).
        g.addTransform (juce::AffineTransform::translation (-area.getPosition()).scaled (scale));
        painter (g);
    }
    return picture;
}

void drawPicture (juce::Graphics& g, const juce::Image& picture, juce::Rectangle<float> area, float scale)
{
    const juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (1.0f);

    // A cached picture matches a context at 1.5 exactly. At 1.1 it was rendered at 1.0, so it has
    // to be resampled.
    if (std::abs (g.getInternalContext().getPhysicalPixelScaleFactor() / scale - 1.0f) < 1.0e-4f)
    {
        // At this quality JUCE rounds the position of a picture that needs no scaling.
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        g.drawImageTransformed (picture, juce::AffineTransform::scale (1.0f / scale).translated (area.getPosition()));
    }
    else
    {
        g.drawImage (picture, area);
    }
}

void PictureCache::draw (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& key,
                         const Painter& painter)
{
    JUCE_ASSERT_MESSAGE_THREAD

    if (! g.clipRegionIntersects (area.getSmallestIntegerContainer().expanded (1)))
        return;

    const auto scale = pictureScale (g);
    const auto scaledKey = key + "@" + juce::String (juce::roundToInt (scale * 100.0f));
    auto kept = pictures.find (scaledKey);

    if (kept == pictures.end())
    {
        // Rendered before it is stored, because a painter may itself draw through the cache and so empty it.
        auto picture = renderPicture (area, scale, painter);

        // No order of use is recorded, so the whole map goes at once, and pictures still in view
        // are rendered again at their next paint.
        if (pictures.size() >= mostPictures)
            pictures.clear();

        kept = pictures.emplace (scaledKey, std::move (picture)).first;
    }

    drawPicture (g, kept->second, area, scale);
}
} // namespace tavrel::ui
