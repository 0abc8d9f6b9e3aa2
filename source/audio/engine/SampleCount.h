#pragma once

#include <algorithm>
#include <cmath>

namespace tavrel
{
/** The samples in so many seconds, from 0 to `most`. It limits before it converts, because the seconds may come
    unchecked from a saved state, and a number that is not one gives 0. */
inline int samplesIn (double seconds, double sampleRate, int most)
{
    const auto samples = seconds * sampleRate;
    return samples > 0.0 ? static_cast<int> (std::lround (std::min (samples, static_cast<double> (most)))) : 0;
}
} // namespace tavrel
