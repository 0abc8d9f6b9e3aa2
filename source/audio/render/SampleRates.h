#pragma once

namespace tavrel
{
/** Wider than any recording or host needs, and narrow enough that no length derived from a rate gets out of hand. */
constexpr bool isPlausibleSampleRate (double rate)
{
    return rate >= 1000.0 && rate <= 768000.0;
}
} // namespace tavrel
