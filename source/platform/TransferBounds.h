#pragma once

#include "platform/WebStream.h"

namespace tavrel
{
/** When an exchange has to end, besides a silence of the peer's: at its deadline, when its headers are late, or when
    its body arrives slower than its floor. Both systems' streams keep one, so that they cut a transfer alike. One
    thread at a time. */
class TransferBounds
{
public:
    using Clock = std::chrono::steady_clock;

    explicit TransferBounds (const WebRequest&);

    /** The headers' deadline no longer holds, and the floor counts from here. */
    void headersArrived (Clock::time_point now);

    void bodyArrived (size_t numBytes, Clock::time_point now);

    /** After this the exchange has failed, unless more of the body arrives before; the clock's end when never. */
    Clock::time_point cutOff() const;

private:
    const Clock::time_point deadline;
    const Clock::time_point headersDeadline;
    const Clock::duration window;
    const size_t floorBytes;

    bool haveHeaders = false;
    std::optional<Clock::time_point> windowStart;
    size_t numInWindow = 0;
};
} // namespace tavrel
