/*
 * Checks how the background changes its picture, by a 60 by 60 corner and by the area that needs
 * repainting. Both tests poll, since the changes take time to arrive.
 */
#include "support/Pictures.h"
#include "support/Wait.h"
#include "support/Window.h"
#include "ui/BaseLayout.h"
#include "ui/views/Background.h"

#include <gtest/gtest.h>

namespace tavrel::test
{
namespace
{
juce::Image cornerOf (ui::Background& background)
{
    return background.createComponentSnapshot ({ 60, 60 });
}
} // namespace

TEST (Background, GlowsWhilePlayingAndThenFadesBack)
{
    ui::Background background;
    background.setSize (ui::baseLayout::width, ui::baseLayout::height);
    const auto dim = cornerOf (background);

    auto pictures = ui::BackgroundPictures::render (background.getLocalBounds(), 1.0f);
    pictures.addGlow();
    const auto bright = pictures.glow.getClippedImage (dim.getBounds());
    // The two targets must differ clearly, or matching one of them below would prove nothing.
    ASSERT_GT (largestDifference (dim, bright), 10);

    for (const auto playing : { true, false })
    {
        EXPECT_TRUE (waitUntil (
            [&]
            {
                background.setPlaying (playing);
                return largestDifference (cornerOf (background), playing ? bright : dim) == 0;
            }));
    }
}

TEST (Background, TakesPicturesFromThePoolUnlessItIsGone)
{
    ui::Background background;
    background.setSize (ui::baseLayout::width, ui::baseLayout::height);
    Window window (background);
    deliverMessages();

    {
        // Destroyed right after prepare, so whatever that began has to end without its component.
        ui::Background gone;
        gone.setSize (20, 10);
        gone.prepare (1.0f);
    }

    // Drops the area left over from the window's first showing, so that a new one comes from what
    // follows.
    window.takeDirtyArea();
    background.prepare (1.0f);
    EXPECT_TRUE (waitUntil ([&] { return ! window.takeDirtyArea().isEmpty(); }));
}
} // namespace tavrel::test
