/*
 * Reads the animation clock and eases progress along a Bezier curve, by searching for the
 * parameter that gives the wanted x and returning the y there.
 */
#include "ui/theme/Easing.h"

#include <juce_core/juce_core.h>

namespace tavrel::ui
{
namespace
{
float bezierCoordinate (float u, float control1, float control2)
{
    const auto rest = 1.0f - u;
    return 3.0f * rest * rest * u * control1 + 3.0f * rest * u * u * control2 + u * u * u;
}

float clamped (double t)
{
    return (float) juce::jlimit (0.0, 1.0, t);
}
} // namespace

double uiNowMs()
{
    return juce::Time::getMillisecondCounterHiRes();
}

float cubicBezier (float t, float x1, float y1, float x2, float y2)
{
    // Halving 0..1 24 times pins the parameter to about 6e-8. The search needs x to rise with the
    // parameter, which holds while x1 and x2 lie in 0..1.
    constexpr int bisections = 24;
    float low = 0.0f, high = 1.0f, middle = 0.0f;

    for (int i = 0; i < bisections; ++i)
    {
        middle = (low + high) / 2.0f;
        (t > bezierCoordinate (middle, x1, x2) ? low : high) = middle;
    }

    return bezierCoordinate (middle, y1, y2);
}

float easeOut (double t)
{
    return cubicBezier (clamped (t), 0.2f, 0.8f, 0.2f, 1.0f);
}

float easeBack (double t)
{
    // Halfway along this curve x is 0.425 and y is 1.1, so the result passes 1 before it settles.
    return cubicBezier (clamped (t), 0.3f, 1.6f, 0.5f, 1.0f);
}
} // namespace tavrel::ui
