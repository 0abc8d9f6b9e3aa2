#pragma once

#include "library/app/FailureTimes.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <set>

namespace tavrel
{
/** Which previews wait for their turn, which are on their way and which have failed. */
class PreviewQueue
{
public:
    void setWaiting (juce::StringArray ids) { waiting = std::move (ids); }
    void moveToFront (const juce::String& id);

    /** The next id whose turn has come. Those before it that are in flight or rest after a failure are dropped. */
    std::optional<juce::String> takeNext (Millis now);

    void begin (const juce::String& id) { inFlight.insert (id); }
    void end (const juce::String& id) { inFlight.erase (id); }
    bool isInFlight (const juce::String& id) const { return inFlight.contains (id); }
    bool isIdle() const { return inFlight.empty() && waiting.isEmpty(); }

    void recordFailure (const juce::String& id, Millis now) { failures.record (id, now); }
    void forgetFailure (const juce::String& id) { failures.forget (id); }
    void forgetFailures() { failures.clear(); }
    bool hasFailed (const juce::String& id) const { return failures.contains (id); }

private:
    juce::StringArray waiting;
    std::set<juce::String> inFlight;
    FailureTimes failures;
};
} // namespace tavrel
