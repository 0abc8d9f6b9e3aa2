#pragma once

#include <juce_core/juce_core.h>

#include <map>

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

/** The vocals for which something failed, each of which rests before it is tried again unasked. */
class FailureTimes
{
public:
    static constexpr int restMs = 300'000;

    void record (const juce::String& id, Millis now) { rests[id] = { now, restMs }; }
    void forget (const juce::String& id) { rests.erase (id); }
    void clear() { rests.clear(); }

    bool contains (const juce::String& id) const { return rests.contains (id); }

    bool mayRetry (const juce::String& id, Millis now) const
    {
        const auto rest = rests.find (id);
        return rest == rests.end() || rest->second.hasPassed (now);
    }

private:
    std::map<juce::String, Deadline> rests;
};
} // namespace tavrel
