#include "plugin/WindowScale.h"

#include "library/model/ProjectState.h"
#include "ui/BaseLayout.h"

namespace tavrel
{
namespace
{
constexpr auto baseWidth = (float) ui::baseLayout::width;
constexpr auto baseHeight = (float) ui::baseLayout::height;
} // namespace

float clampScale (float scale, float limit)
{
    // In this order, a scale that is not a number gives the smallest.
    return std::max (ProjectState::minUiScale, std::min ({ scale, limit, ProjectState::maxUiScale }));
}

float scaleForWidth (int width)
{
    return clampScale ((float) width / baseWidth);
}

juce::Rectangle<int> withScale (juce::Rectangle<int> window, float scale)
{
    return window.withSize (juce::roundToInt (baseWidth * scale), juce::roundToInt (baseHeight * scale));
}

float scaleLimit (juce::Point<int> windowTopLeft, juce::Rectangle<int> workArea, float onScreen)
{
    const auto width = workArea.getRight() - std::max (workArea.getX(), windowTopLeft.x) - displayMargin;
    const auto height = workArea.getBottom() - std::max (workArea.getY(), windowTopLeft.y) - displayMargin;

    return clampScale (std::min ((float) width / baseWidth, (float) height / baseHeight) / onScreen);
}

std::optional<float> scaleToFitFrom (juce::Rectangle<int> window, juce::Rectangle<int> workArea, float onScreen)
{
    const auto room = workArea.withTrimmedRight (displayMargin).withTrimmedBottom (displayMargin);

    if (window.getRight() <= room.getRight() && window.getBottom() <= room.getBottom())
        return std::nullopt;

    return std::min (clampScale ((float) window.getWidth() / onScreen / baseWidth),
                     scaleLimit (window.getPosition(), workArea, onScreen));
}

juce::Point<int> offsetIntoWorkArea (juce::Rectangle<int> frame, juce::Rectangle<int> workArea)
{
    return { std::max (0, workArea.getX() - frame.getX()), std::max (0, workArea.getY() - frame.getY()) };
}
} // namespace tavrel
