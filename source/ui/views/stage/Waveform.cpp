/*
 * Reduces peaks to a fixed number of bins and blends one shape into the next. morphTo() sets up a
 * blend, and step() must then be called with times from the same clock until it returns false.
 */
#include "ui/views/stage/Waveform.h"

#include "ui/theme/Easing.h"

#include <algorithm>
#include <cmath>

namespace tavrel::ui
{
namespace
{
constexpr size_t binCount = 200;
constexpr double morphMs = 240.0;
} // namespace

std::vector<float> resamplePeaks (std::span<const float> peaks)
{
    std::vector<float> bins (peaks.empty() ? 0 : binCount);

    for (size_t i = 0; i < bins.size(); ++i)
    {
        const auto first = i * peaks.size() / binCount;
        // With 1000 peaks each bin covers 5. With 50, the range would often be empty, so it is
        // widened to one peak and four bins share it.
        const auto end = std::max ((i + 1) * peaks.size() / binCount, first + 1);
        bins[i] = std::ranges::max (peaks.subspan (first, end - first));
    }

    return bins;
}

void Waveform::jumpTo (std::vector<float> peaks)
{
    shownPeaks = std::move (peaks);
    morphing = false;
}

void Waveform::morphTo (std::vector<float> peaks, double nowMs)
{
    // step() walks all three vectors by one index, so their sizes must match.
    if (peaks.empty() || peaks.size() != shownPeaks.size())
        return jumpTo (std::move (peaks));

    // Starts from what is shown, so a morph that interrupts another goes on without a jump.
    fromPeaks = shownPeaks;
    targetPeaks = std::move (peaks);
    morphStartMs = nowMs;
    morphing = true;
}

bool Waveform::step (double nowMs)
{
    if (! morphing)
        return false;

    const auto progress = (nowMs - morphStartMs) / morphMs;
    morphing = progress < 1.0;

    // The last step uses exactly 1, so the shape lands on its target however late the frame comes.
    const auto eased = morphing ? easeOut (progress) : 1.0f;

    for (size_t i = 0; i < shownPeaks.size(); ++i)
        shownPeaks[i] = std::lerp (fromPeaks[i], targetPeaks[i], eased);

    return true;
}
} // namespace tavrel::ui
