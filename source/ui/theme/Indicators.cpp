/*
 * Draws activity indicators and a waveform straight into the context, keeping nothing between
 * calls. The spinner and the playing bars both take their phase from turnAngle, so they share one
 * rhythm and move only when painted again. drawPeaks reduces its peaks to one level per bar
 * through largestInSlice.
 */
#include "ui/theme/Indicators.h"

#include "ui/theme/Easing.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"

namespace tavrel::ui
{
namespace
{
using Angles = juce::MathConstants<float>;

/** How far the present turn has come, in radians. */
float turnAngle()
{
    constexpr double periodMs = 900.0;
    // The remainder is taken in double before narrowing to float, so the motion stays smooth
    // however large the clock's value is.
    return Angles::twoPi * (float) std::fmod (uiNowMs() / periodMs, 1.0);
}

float largestInSlice (std::span<const float> peaks, size_t slice, size_t sliceCount, bool reversed)
{
    // Ten peaks over four bars give 0..2, 2..5, 5..7 and 7..10, each without its end. With fewer
    // peaks than bars a slice could be empty, so it is given one peak, which neighbouring bars
    // then share.
    const auto start = slice * peaks.size() / sliceCount;
    const auto end = std::max (start + 1, (slice + 1) * peaks.size() / sliceCount);
    auto largest = 0.0f;

    // Reversed, the slice is counted from the back: 2..5 of ten peaks becomes 5..8.
    for (const auto peak : peaks.subspan (reversed ? peaks.size() - end : start, end - start))
        largest = std::max (largest, peak);

    return largest;
}
} // namespace

void drawSpinner (juce::Graphics& g, juce::Rectangle<float> area)
{
    constexpr auto thickness = 2.5f;
    // A stroke is centred on its path, so half its thickness is taken off to keep the ring within
    // the area.
    const auto ring = area.reduced (thickness / 2.0f);

    g.setColour (withAlphaByte (palette::accent, 0x33));
    g.drawEllipse (ring, thickness);

    juce::Path arc;
    arc.addCentredArc (ring.getCentreX(), ring.getCentreY(), ring.getWidth() / 2.0f, ring.getHeight() / 2.0f,
                       turnAngle(), 0.0f, Angles::halfPi, true);
    g.setColour (palette::accent);
    g.strokePath (arc, roundStroke (thickness));
}

void drawPlayingBars (juce::Graphics& g, juce::Rectangle<float> area)
{
    const auto angle = turnAngle();

    for (const auto bar : { 0.0f, 1.0f, 2.0f })
    {
        // The heights swing between 3 and 12, with each bar a third of a turn from the next.
        const auto height = 3.0f + 9.0f * (0.5f - 0.5f * std::cos (angle + Angles::twoPi * bar / 3.0f));
        fillRounded (g, { area.getX() + 5.0f * bar, area.getBottom() - height, 3.0f, height }, 1.5f, palette::accent);
    }
}

void drawPeaks (juce::Graphics& g, std::span<const float> peaks, juce::Rectangle<float> area, int barCount,
                bool reversed)
{
    if (peaks.empty() || barCount < 1)
        return;

    g.fillRect (area.withSizeKeepingCentre (area.getWidth(), 1.0f));

    constexpr auto silence = 0.04f;
    const auto pitch = area.getWidth() / (float) barCount;

    for (int bar = 0; bar < barCount; ++bar)
    {
        const auto level = largestInSlice (peaks, (size_t) bar, (size_t) barCount, reversed);

        if (level < silence)
            continue;

        // A level that passes the threshold is at least 3 high, and one above 1 stops at the
        // area's height.
        const auto height = std::max (area.getHeight() * std::min (level, 1.0f), 3.0f);
        g.fillRoundedRectangle (area.getX() + ((float) bar + 0.2f) * pitch, area.getCentreY() - height / 2.0f,
                                0.6f * pitch, height, std::min (1.5f, 0.3f * pitch));
    }
}
} // namespace tavrel::ui
