/*
 * Runs scaleToFitFrom over a table of windows and work areas and compares the size that the
 * returned scale gives with the expected one, where "fits" stands for no new scale.
 */
#include "plugin/WindowScale.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
TEST (WindowScale, AWindowThatPassesTheWorkAreaWhereItStandsTakesTheLargestSizeThatFitsFromThere)
{
    const juce::Rectangle laptop (0, 0, 1366, 768);
    const juce::Rectangle large (0, 0, 1920, 1080);
    // It begins at the laptop's right edge, so a window's room has to be measured from the area's
    // own origin: from x 2000 that is 1366 + 1920 - 2000 = 1286 pixels.
    const juce::Rectangle besideIt (1366, 0, 1920, 1080);

    // Its height holds even the tallest window below, which ends at 100 + 1050, so here the width
    // decides.
    const juce::Rectangle wide (0, 0, 1920, 1200);

    // The window as the screen shows it, and the size in the editor's own units, which a host's content scale shows
    // larger.
    const std::tuple<const char*, juce::Rectangle<int>, juce::Rectangle<int>, float, juce::String> cases[] = {
        { "at 1.2125 in a frame from a saved position", { 10, 42, 1358, 728 }, laptop, 1.0f, "1340x718" },
        { "at 1.2125 in a frame at the middle", { 7, 36, 1358, 728 }, laptop, 1.0f, "1351x724" },
        { "at 1.2125 at the work area's corner", { 0, 0, 1358, 728 }, laptop, 1.0f, "fits" },
        { "a pixel to the right of it", { 1, 0, 1358, 728 }, laptop, 1.0f, "1357x727" },
        { "partly left of the work area", { -20, 100, 1120, 600 }, laptop, 1.0f, "fits" },
        { "at 1.6 on a large display", { 67, 76, 1792, 960 }, large, 1.0f, "fits" },
        { "on the display to the right", { 2000, 42, 1792, 960 }, besideIt, 1.0f, "1278x685" },
        { "where not even the smallest size fits", { 300, 300, 896, 480 }, laptop, 1.0f, "896x480" },
        { "at 1.0 under a host's scale of 1.5", { 340, 100, 1680, 900 }, wide, 1.5f, "1048x561" },
        { "at 1.0 under a host's scale of 1.75", { 899, 100, 1960, 1050 }, wide, 1.75f, "896x480" },
        { "at 0.8 under a host's scale of 1.5, which fits", { 340, 100, 1344, 720 }, wide, 1.5f, "fits" },
        { "at 1.0 under a host's scale of 0.75", { 1100, 100, 840, 450 }, wide, 0.75f, "1083x580" },
    };

    for (const auto& [what, window, workArea, onScreen, expected] : cases)
    {
        // The expected sizes keep 8 pixels free at the right and bottom. From (10, 42) on the
        // laptop the height leaves 768 - 42 - 8 = 718, hence 1340x718. Under a host's scale of 1.5
        // the width from x 340 is (1920 - 340 - 8) / 1.5 = 1048.
        const auto scale = scaleToFitFrom (window, workArea, onScreen);
        // Without a scale the window only serves as a filler; its size is not compared.
        const auto size = scale ? withScale (window, *scale) : window;

        EXPECT_EQ (scale ? juce::String (size.getWidth()) + "x" + juce::String (size.getHeight()) : "fits", expected)
            << what;
    }
}
} // namespace tavrel::test
