/*
 * Draws blurred shadows behind rounded shapes. drawCardShadow clips away the card and draws two
 * layers, either through drawSoftShadow, which keeps its result in the shared picture cache, or
 * through drawSoftShadowDirect, which renders on each call. Both end in drawBlurred, which blurs a
 * shape with shortened sides and has withLongerSides stretch the result to full size.
 */
#include "ui/theme/Shadows.h"

#include "ui/theme/Assets.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"

namespace tavrel::ui
{
namespace
{
int blurRadius (const Shadow& shadow)
{
    // A blur of 20 gives a radius of 11, and a blur of 0 is raised to 1.
    return std::max (juce::roundToInt (shadow.blur * 0.55f), 1);
}

juce::Image blankPicture (int width, int height)
{
    // Held in plain memory as ARGB, since withLongerSides goes through its rows as PixelARGB.
    return { juce::Image::ARGB, width, height, true, juce::SoftwareImageType() };
}

/** The picture made larger by repeating its middle column and its middle row. */
juce::Image withLongerSides (const juce::Image& picture, int extraColumns, int extraRows)
{
    auto longer = blankPicture (picture.getWidth() + extraColumns, picture.getHeight() + extraRows);

    const juce::Image::BitmapData from (picture, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (longer, juce::Image::BitmapData::writeOnly);
    const auto row = [] (const auto& data, int y)
    { return reinterpret_cast<juce::PixelARGB*> (data.getLinePointer (y)); };
    const auto middle = picture.getBounds().getCentre();

    for (int y = 0; y < to.height; ++y)
    {
        // Rows up to the middle are taken as they stand, the extra ones repeat the middle, and the
        // rest are read from further up. With the middle at 5 and 3 extra rows, rows 5 to 8 read
        // row 5 and row 9 reads row 6.
        const auto* source = row (from, y - juce::jlimit (0, extraRows, y - middle.y));
        auto* target = std::copy_n (source, middle.x, row (to, y));
        target = std::fill_n (target, extraColumns, source[middle.x]);
        std::copy (source + middle.x, source + from.width, target);
    }

    return longer;
}

/** Blurring costs the area times the radius, which for a panel is most of the time that a window may take to open.
    Along a straight side the blur does not vary, so only the corners are blurred, as a shape with short sides. */
void drawBlurred (juce::Graphics& g, juce::Rectangle<float> shape, float cornerRadius, int radius, juce::Colour colour)
{
    const auto cornerReach = cornerRadius + (float) radius + 6.0f;
    // With a corner of 12 and a radius of 11 the reach is 29, so a side of 300 has a surplus of
    // 242 and only 58 is blurred. A side shorter than twice the reach has no surplus and is
    // blurred whole.
    const auto surplus = [&] (float side) { return std::max ((int) (side - 2.0f * cornerReach), 0); };
    const auto extraColumns = surplus (shape.getWidth());
    const auto extraRows = surplus (shape.getHeight());

    // Only whole columns and rows are cut, so the shape keeps its fractional part and its edges
    // are as soft as those of the full shape.
    const auto corners = shape.withTrimmedRight ((float) extraColumns).withTrimmedBottom ((float) extraRows);
    const auto area = corners.getSmallestIntegerContainer().expanded (radius + 1);

    auto blurred = blankPicture (area.getWidth(), area.getHeight());
    {
        juce::Graphics picture (blurred);
        picture.setOrigin (-area.getPosition());
        juce::DropShadow (colour, radius, {}).drawForPath (picture, roundedPath (corners, cornerRadius));
    }

    const juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (1.0f);
    g.drawImageAt (withLongerSides (blurred, extraColumns, extraRows), area.getX(), area.getY());
}
} // namespace

void drawSoftShadowDirect (juce::Graphics& g, juce::Rectangle<float> area, float cornerRadius, const Shadow& shadow)
{
    // The offset is rounded here just as in drawSoftShadow, whose picture would otherwise not
    // cover quite the same place.
    const auto shape = area.expanded (shadow.spread).translated (0.0f, std::round (shadow.offsetY));

    if (! shape.isEmpty())
        drawBlurred (g, shape, std::max (cornerRadius + shadow.spread, 0.0f), blurRadius (shadow), shadow.colour);
}

void drawSoftShadow (juce::Graphics& g, juce::Rectangle<float> area, float cornerRadius, const Shadow& shadow)
{
    // A negative spread shrinks the shape: at -18, a card with a side of 36 or less has no shadow
    // left.
    const auto shape = area.expanded (shadow.spread);

    if (shape.isEmpty())
        return;

    // The position is left out, so equal shadows share one picture wherever they stand.
    const auto key = "s" + sizeKey (shape) + "r" + lengthKey (cornerRadius + shadow.spread) + "d"
                     + lengthKey (shadow.offsetY) + "b" + lengthKey (shadow.blur) + "c" + shadow.colour.toString();

    // The picture ends where the blur does, since every pixel of it is blended on every paint.
    const auto offsetY = std::round (shadow.offsetY);
    const auto covered = shape.translated (0.0f, offsetY).expanded ((float) blurRadius (shadow) + 2.0f);

    Assets::getInstance()->getPictureCache().draw (
        g, covered, key,
        [&] (juce::Graphics& picture)
        {
            // The context moves to the shape's corner and the area moves back by as much, so the
            // shape is drawn at (0, 0) and the picture does not depend on where it was first
            // needed.
            picture.addTransform (juce::AffineTransform::translation (shape.getPosition()));
            drawSoftShadowDirect (picture, area - shape.getPosition(), cornerRadius, shadow);
        });
}

void clipToOutside (juce::Graphics& g, juce::Rectangle<float> card, float cornerRadius, float margin)
{
    auto outside = roundedPath (card, cornerRadius);
    outside.addRectangle (card.expanded (margin));
    // Under the even-odd rule a point inside both shapes counts as outside, which leaves the ring
    // between the card and the larger rectangle.
    outside.setUsingNonZeroWinding (false);
    g.reduceClipRegion (outside);
}

void drawCardShadow (juce::Graphics& g, juce::Rectangle<float> card, float cornerRadius, Caching caching)
{
    const juce::Graphics::ScopedSaveState saved (g);
    // Keeps the shadow from showing through a translucent card. The margin has to exceed the reach
    // of both layers, or the clip would cut them off.
    clipToOutside (g, card, cornerRadius, 120.0f);

    const auto draw = caching == Caching::cached ? drawSoftShadow : drawSoftShadowDirect;
    // The spread draws this layer in by slightly more than its blur radius of about 16, so it
    // shows mostly below the card, where the offset carries it. The second layer is a faint line
    // close around the edge.
    draw (g, card, cornerRadius,
          { .offsetY = 14, .blur = 30, .spread = -18, .colour = withAlphaByte (palette::deepBlue, 0x4c) });
    draw (g, card, cornerRadius, { .offsetY = 1, .blur = 2, .colour = withAlphaByte (palette::deepBlue, 0x0d) });
}
} // namespace tavrel::ui
