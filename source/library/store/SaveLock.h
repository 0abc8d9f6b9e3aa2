#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** Keeps other processes out while a file of the data folder is read, changed and written back. The instances of one
    process take turns anyway, on the message thread. */
class SaveLock
{
public:
    explicit SaveLock (const juce::File& file)
        : lock (file.getSiblingFile (".lock").getFullPathName()), held (lock.enter (maxWaitMs))
    {
    }

    ~SaveLock()
    {
        if (held)
            lock.exit();
    }

private:
    // After this the save goes ahead unguarded, which is better than a host that hangs or a change that is dropped.
    static constexpr int maxWaitMs = 2000;

    // Named by a path: on Linux that is where the lock's file goes, and on Windows it only names a mutex.
    juce::InterProcessLock lock;
    const bool held;

    JUCE_DECLARE_NON_COPYABLE (SaveLock)
};
} // namespace tavrel
