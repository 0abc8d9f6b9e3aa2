/*
 * Both waits share one polling loop and differ only in what they do between checks: run JUCE's
 * message loop, or sleep.
 */
#include "support/Wait.h"

#include <juce_events/juce_events.h>

namespace tavrel::test
{
namespace
{
bool poll (const std::function<bool()>& condition, std::chrono::milliseconds timeout, void (*pause)())
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;

    while (! condition())
    {
        // Looked at only after the condition has failed, so even a time-out of zero checks the
        // condition once.
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        pause();
    }

    return true;
}
} // namespace

bool waitUntil (const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    return poll (condition, timeout, [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (1); });
}

bool blockUntil (const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    return poll (condition, timeout, [] { juce::Thread::sleep (1); });
}

void deliverMessages()
{
    // Shared with the callback, which may still run after a wait that timed out has returned.
    const auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    std::ignore = waitUntil ([delivered] { return *delivered; });
}
} // namespace tavrel::test
