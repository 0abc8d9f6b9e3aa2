#pragma once

#include "platform/WebStream.h"

#include <atomic>
#include <mutex>
#include <set>

namespace tavrel
{
/** Knows every open web stream in the process, so that all can be cancelled at once. Usable from any thread. */
class StreamRegistry
{
public:
    static StreamRegistry& instance();

    /** A stream that is added between cancelAll() and clearCancel() is cancelled there and then. */
    void add (WebStream&);
    void remove (WebStream&);

    void cancelAll();
    void clearCancel() { cancelled = false; }
    bool isCancelled() const { return cancelled; }

private:
    std::mutex lock;
    std::set<WebStream*> streams;
    std::atomic<bool> cancelled { false };
};
} // namespace tavrel
