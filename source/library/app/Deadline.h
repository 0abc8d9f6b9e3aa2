#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** A reading of the millisecond counter. It wraps every 49 days, so only differences between readings mean anything. */
using Millis = juce::uint32;

/** The end of a wait. A new one has already passed. */
class Deadline
{
public:
    Deadline() = default;
    Deadline (Millis now, int waitMs) : start (now), length (static_cast<Millis> (waitMs)) {}

    bool hasPassed (Millis now) const { return now - start >= length; }

private:
    Millis start = 0;
    Millis length = 0;
};
} // namespace tavrel
