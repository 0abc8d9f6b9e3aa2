#pragma once

#include "standin/Messages.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace tavrel::standin
{
/** The faults that wait for a request, and the requests that they hold. Any thread. */
class FaultScript
{
public:
    void add (const juce::String& targetPrefix, Fault);
    void clear();

    /** The fault that this request meets; an empty one when there is none. */
    Fault takeFor (const juce::String& target);

    /** Blocks until the next release. */
    void stall();
    void release();
    int getNumStalled() const;

    /** While stalls are not allowed, none holds: a server that is stopping must get its threads back. */
    void allowStalls (bool);

private:
    mutable std::mutex mutex;
    std::condition_variable released;
    std::vector<std::pair<juce::String, Fault>> faults;
    int numStalled = 0;
    int numReleases = 0;
    bool stallsAllowed = true;
};
} // namespace tavrel::standin
