#include "plugin/WindowScale.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
TEST (WindowScale, AWindowThatPassesTheWorkAreaWhereItStandsTakesTheLargestSizeThatFitsFromThere)
{
    const juce::Rectangle laptop (0, 0, 1366, 768);
    const juce::Rectangle large (0, 0, 1920, 1080);
    const juce::Rectangle besideIt (1366, 0, 1920, 1080);

    const std::tuple<const char*, juce::Rectangle<int>, juce::Rectangle<int>, juce::String> cases[] = {
        { "at 1.2125 in a frame from a saved position", { 10, 42, 1358, 728 }, laptop, "1340x718" },
        { "at 1.2125 in a frame at the middle", { 7, 36, 1358, 728 }, laptop, "1351x724" },
        { "at 1.2125 at the work area's corner", { 0, 0, 1358, 728 }, laptop, "fits" },
        { "a pixel to the right of it", { 1, 0, 1358, 728 }, laptop, "1357x727" },
        { "partly left of the work area", { -20, 100, 1120, 600 }, laptop, "fits" },
        { "at 1.6 on a large display", { 67, 76, 1792, 960 }, large, "fits" },
        { "on the display to the right", { 2000, 42, 1792, 960 }, besideIt, "1278x685" },
        { "where not even the smallest size fits", { 300, 300, 896, 480 }, laptop, "896x480" },
    };

    for (const auto& [what, window, workArea, expected] : cases)
    {
        const auto scale = scaleToFitFrom (window, workArea);
        const auto size = scale ? withScale (window, *scale) : window;

        EXPECT_EQ (scale ? juce::String (size.getWidth()) + "x" + juce::String (size.getHeight()) : "fits", expected)
            << what;
    }
}
} // namespace tavrel::test
