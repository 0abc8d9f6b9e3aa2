#pragma once

#include "library/app/Deadline.h"

#include <map>

namespace tavrel
{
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
