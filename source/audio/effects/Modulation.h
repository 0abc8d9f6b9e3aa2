#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace tavrel::effects
{
/** A sine from the start of the buffer, made by turning a point round the circle: far cheaper than std::sin. */
class Oscillator
{
public:
    Oscillator (double hz, double sampleRate, double phase = 0.0)
        : stepSine (std::sin (2.0 * std::numbers::pi * hz / sampleRate)),
          stepCosine (std::cos (2.0 * std::numbers::pi * hz / sampleRate)),
          sine (std::sin (phase)),
          cosine (std::cos (phase))
    {
    }

    double next()
    {
        const auto value = sine;
        sine = value * stepCosine + cosine * stepSine;
        cosine = cosine * stepCosine - value * stepSine;
        return value;
    }

private:
    const double stepSine, stepCosine;
    double sine, cosine;
};

/** Interpolates linearly at a position that is not negative. The last sample holds from there on. */
inline float sampleAt (std::span<const float> samples, double position)
{
    const auto whole = static_cast<std::ptrdiff_t> (position);
    const auto fraction = static_cast<float> (position - static_cast<double> (whole));
    const auto lower = samples[std::min (static_cast<size_t> (whole), samples.size() - 1)];
    const auto upper = samples[std::min (static_cast<size_t> (whole) + 1, samples.size() - 1)];
    return lower + fraction * (upper - lower);
}
} // namespace tavrel::effects
