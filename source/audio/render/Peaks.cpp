/*
 * Splits the first channel into numPeaks stretches, takes the largest magnitude of each and scales
 * them all by the largest.
 */
#include "audio/render/Peaks.h"

#include <algorithm>
#include <cmath>

namespace tavrel
{
std::vector<float> peaksOf (const juce::AudioBuffer<float>& buffer)
{
    std::vector<float> peaks (numPeaks, 0.0f);

    if (buffer.getNumChannels() == 0)
        return peaks;

    // Multiplying in 64 bits before dividing spreads the remainder: of 250 samples, bin 3 gets
    // samples 3 and 4, bin 4 sample 5. With fewer samples than bins, some bins stay 0.
    const auto startOf = [length = juce::int64 { buffer.getNumSamples() }] (int bin)
    { return static_cast<int> (length * bin / numPeaks); };

    for (int bin = 0; bin < numPeaks; ++bin)
        if (const auto length = startOf (bin + 1) - startOf (bin); length > 0)
            peaks[static_cast<size_t> (bin)] = buffer.getMagnitude (0, startOf (bin), length);

    if (const auto largest = std::ranges::max (peaks); largest > 0.0f)
        for (auto& peak : peaks)
            peak = std::round (peak / largest * 1000.0f) / 1000.0f;

    return peaks;
}
} // namespace tavrel
