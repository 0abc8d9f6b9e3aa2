/*
 * Paints the theme's pieces into images off screen and compares pixels, often against a plainer
 * way to draw the same thing, so no editor is needed. Easing, text widths and tooltip bounds are
 * checked as bare numbers. Two tests delete the shared Assets instance, which is made again when
 * it is next needed.
 */
#include "support/Pictures.h"
#include "ui/theme/Assets.h"
#include "ui/theme/Brand.h"
#include "ui/theme/Easing.h"
#include "ui/theme/Glyphs.h"
#include "ui/theme/Indicators.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"

#include <gtest/gtest.h>

namespace tavrel::test
{
using namespace ui;

TEST (Easing, FollowsItsCurvesAndClampsTime)
{
    EXPECT_NEAR (easeOut (0.5), 0.946, 0.001);
    EXPECT_NEAR (easeBack (0.49), 1.11, 0.01);

    for (const auto ease : { easeOut, easeBack })
    {
        EXPECT_NEAR (ease (-3.0), 0.0, 1.0e-4);
        EXPECT_NEAR (ease (1.0e300), 1.0, 1.0e-4);
    }
}

TEST (Assets, AreMadeAgainAfterBeingDeleted)
{
    const auto width = [] (Weight weight) { return textWidth (uiFont (14.0f, weight), "Favourites"); };
    const auto before = width (Weight::medium);
    delete Assets::getInstance();

    EXPECT_EQ (width (Weight::medium), before);
    EXPECT_LT (width (Weight::medium), width (Weight::semiBold));
    EXPECT_LT (width (Weight::semiBold), width (Weight::bold));
    EXPECT_TRUE (uiFont (14.0f, Weight::bold).getTypefaceName().removeCharacters (" ").startsWith ("InterTight"));

    const auto wordmark = painted (72, 48, 1.0f, [] (auto& g) { drawWordmark (g, { 72.0f, 48.0f }); });
    EXPECT_EQ (wordmark.getPixelAt (7, 28), palette::ink) << "the stem of the T";
}

TEST (PictureCache, PaintsOncePerKeySizeAndScale)
{
    delete Assets::getInstance();

    // Tells whether the picture had to be painted, that is, whether the cache had nothing to use
    // for this key, size and scale.
    const auto paints = [] (const juce::String& key, juce::Rectangle<float> area, float scale)
    {
        auto ran = false;
        painted (40, 40, scale, [&] (auto& g) { drawCachedPicture (g, area, key, [&] (auto&) { ran = true; }); });
        return ran;
    };

    // Position does not count, but size does, even by half a pixel. Nearby scales share a picture:
    // 0.8 uses the one for 1.0, 1.25 the one for 1.3, and 4.0 the one for 5.0.
    EXPECT_TRUE (paints ("a", { 10, 10 }, 1.0f));
    EXPECT_FALSE (paints ("a", { 7.5f, 3, 10, 10 }, 1.0f));
    EXPECT_FALSE (paints ("a", { 10, 10 }, 0.8f));
    EXPECT_TRUE (paints ("b", { 10, 10 }, 1.0f));
    EXPECT_TRUE (paints ("a", { 10, 10.5f }, 1.0f));
    EXPECT_TRUE (paints ("a", { 10, 10 }, 1.3f));
    EXPECT_FALSE (paints ("a", { 10, 10 }, 1.25f));
    EXPECT_TRUE (paints ("a", { 10, 10 }, 5.0f));
    EXPECT_FALSE (paints ("a", { 10, 10 }, 4.0f));

    // Five pictures exist by now, and 396 more make 401, with the first still held. The next one
    // pushes it out although it was used just before, so recent use does not protect a picture.
    for (int picture = 6; picture <= 401; ++picture)
        paints (juce::String (picture), { 1, 1 }, 1.0f);

    EXPECT_FALSE (paints ("a", { 10, 10 }, 1.0f));
    EXPECT_TRUE (paints ("one too many", { 1, 1 }, 1.0f));
    EXPECT_TRUE (paints ("a", { 10, 10 }, 1.0f));
}

TEST (PictureCache, GlyphsStayCrispBetweenPixels)
{
    for (const auto scale : { 1.0f, 2.0f })
    {
        const auto heart = [scale] (auto draw, float x) {
            return painted (40, 40, scale, [&] (auto& g) { draw (g, Glyph::heart, { x, 9, 20, 20 }, palette::ink); });
        };

        // The cached heart lands on whole pixels: at 10.2 it must look like one painted at 10.0,
        // also at scale 2, where 20.4 becomes 20.
        EXPECT_LE (largestDifference (heart (drawGlyphCached, 10.2f), heart (paintGlyph, 10.0f)), 4) << scale;
    }
}

TEST (Shadows, LookLikeABlurOfTheWholeShape)
{
    const juce::Rectangle<float> card (40, 30, 300, 220);
    const Shadow shadow { .offsetY = 14, .blur = 30, .spread = -6, .colour = palette::deepBlue };

    // The spread of -6 is written out for the plain blur: the card shrinks by 6 on each side and
    // its corner goes from 22 to 16.
    const auto expected = painted (
        400, 320, 1.0f,
        [&] (auto& g) {
            juce::DropShadow (shadow.colour, 17, { 0, 14 }).drawForPath (g, roundedPath (card.reduced (6), 16));
        });

    // The corners round a little differently.
    for (const auto draw : { drawSoftShadowDirect, drawSoftShadow })
        EXPECT_LE (
            largestDifference (painted (400, 320, 1.0f, [&] (auto& g) { draw (g, card, 22, shadow); }), expected), 5);
}

TEST (Peaks, AreDrawnFromTheEndWhenReversed)
{
    // Three bars share 90 pixels, so each takes 30 pixels and two peaks. The first is centred on x
    // 15 and its 1.0 reaches the top; the last has at most 0.03 and is not drawn.
    const std::vector<float> peaks { 1.0f, 0.2f, 0.5f, 0.0f, 0.03f, 0.0f };
    const std::vector<float> backwards (peaks.rbegin(), peaks.rend());
    const auto picture = [] (const auto& values, bool reversed) {
        return painted (90, 20, 1.0f, [&] (auto& g) { drawPeaks (g, values, { 90.0f, 20.0f }, 3, reversed); });
    };

    EXPECT_EQ (largestDifference (picture (peaks, true), picture (backwards, false)), 0);
    EXPECT_TRUE (picture (peaks, false).getPixelAt (15, 1).isOpaque());
    EXPECT_TRUE (picture (peaks, false).getPixelAt (75, 8).isTransparent()) << "too quiet for a bar";
}

TEST (CatalogCode, HasAtLeastFourDigitsAndNoSign)
{
    const auto picture = [] (int number)
    { return painted (90, 20, 1.0f, [&] (auto& g) { drawCatalogCode (g, number, 0, 10, 14, palette::ink); }); };

    // A negative number is drawn as 0. Up to 9999 the width is that of four digits, and a fifth
    // digit widens it.
    EXPECT_EQ (largestDifference (picture (-3), picture (0)), 0);
    EXPECT_GT (largestDifference (picture (7), picture (0)), 0);
    EXPECT_EQ (catalogCodeWidth (7, 14), catalogCodeWidth (9999, 14));
    EXPECT_GT (catalogCodeWidth (12345, 14), catalogCodeWidth (9999, 14));
}

TEST (Tooltip, StaysWithinTheScreen)
{
    using Bounds = juce::Rectangle<int>;
    TavrelLookAndFeel look;
    const auto longTip = juce::String::repeatedString ("word ", 100);
    const Bounds screen (100, 100, 800, 600);

    EXPECT_TRUE (look.getTooltipBounds ({}, { 200, 200 }, screen) == Bounds (196, 210, 38, 44));

    // The right edge stops at the screen's, 564 + 336 = 900, and the bottom is 2 above the mouse
    // at 690, because there is no room below.
    const auto nearTheBottom = look.getTooltipBounds (longTip, { 890, 690 }, screen);
    EXPECT_EQ (nearTheBottom.getX(), 564);
    EXPECT_EQ (nearTheBottom.getWidth(), 336);
    EXPECT_EQ (nearTheBottom.getBottom(), 688) << "Above the mouse, however many lines it has";
    EXPECT_GT (nearTheBottom.getHeight(), 44 * 3);

    EXPECT_TRUE (look.getTooltipBounds (longTip, { 20, 20 }, { 200, 30 }) == Bounds (200, 30));
}
} // namespace tavrel::test
