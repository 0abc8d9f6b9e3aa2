#pragma once

#include <span>
#include <vector>

namespace tavrel::ui
{
/** The stage's 200 bins, each the largest of the peaks that it covers. None from none. */
std::vector<float> resamplePeaks (std::span<const float> peaks);

/** Peaks that can change from one shape to the next over a quarter of a second. */
class Waveform
{
public:
    const std::vector<float>& getPeaks() const { return shownPeaks; }

    void jumpTo (std::vector<float> peaks);

    /** Jumps when there is no shape of the same size to start from. */
    void morphTo (std::vector<float> peaks, double nowMs);

    /** True when the peaks have changed. */
    bool step (double nowMs);

private:
    std::vector<float> shownPeaks, fromPeaks, targetPeaks;
    double morphStartMs = 0.0;
    bool morphing = false;
};
} // namespace tavrel::ui
