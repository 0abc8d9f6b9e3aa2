/*
 * Hands out prepared faults to requests by the start of their target, and holds requests at a gate
 * until they are released. One mutex guards the list, the counters and the flag.
 */
#include "standin/FaultScript.h"

namespace tavrel::standin
{
void FaultScript::add (const juce::String& targetPrefix, Fault fault)
{
    const std::scoped_lock lock (mutex);
    faults.emplace_back (targetPrefix, std::move (fault));
}

void FaultScript::clear()
{
    const std::scoped_lock lock (mutex);
    faults.clear();
}

Fault FaultScript::takeFor (const juce::String& target)
{
    const std::scoped_lock lock (mutex);

    for (auto& [prefix, fault] : faults)
    {
        // Without a count, a fault goes on for good. One with a count of 2 serves two requests,
        // then stays in the list at 0 and is passed over.
        if (! target.startsWith (prefix) || fault.times.value_or (1) < 1)
            continue;

        if (fault.times)
            --*fault.times;

        return fault;
    }

    return {};
}

void FaultScript::stall()
{
    std::unique_lock lock (mutex);

    if (! stallsAllowed)
        return;

    ++numStalled;
    // Waiting for the count to move means that a spurious wake-up does not end the stall, and that
    // a release from before it began does not either.
    released.wait (lock, [this, before = numReleases] { return numReleases != before; });
}

void FaultScript::release()
{
    const std::scoped_lock lock (mutex);
    numStalled = 0;
    ++numReleases;
    released.notify_all();
}

int FaultScript::getNumStalled() const
{
    const std::scoped_lock lock (mutex);
    return numStalled;
}

void FaultScript::allowStalls (bool allowed)
{
    {
        const std::scoped_lock lock (mutex);
        stallsAllowed = allowed;
    }

    // The flag is down before this release, so no new stall can begin after it. The lock above
    // must have ended, as release takes the same mutex.
    if (! allowed)
        release();
}
} // namespace tavrel::standin
