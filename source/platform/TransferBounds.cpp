#include "platform/TransferBounds.h"

namespace tavrel
{
TransferBounds::TransferBounds (const WebRequest& request)
    : deadline (request.deadline.value_or (Clock::time_point::max())),
      headersDeadline (std::min (deadline, request.headersDeadline.value_or (Clock::time_point::max()))),
      window (std::chrono::milliseconds (request.timeoutMs)),
      floorBytes (static_cast<size_t> (std::max (0, request.floorBytes)))
{
}

void TransferBounds::headersArrived (Clock::time_point now)
{
    haveHeaders = true;

    if (floorBytes > 0)
        windowStart = now;

    numInWindow = 0;
}

void TransferBounds::bodyArrived (size_t numBytes, Clock::time_point now)
{
    numInWindow += numBytes;

    // A window begins wherever the last one was filled, so a body must keep up the pace all the way through.
    if (windowStart && numInWindow >= floorBytes)
    {
        windowStart = now;
        numInWindow = 0;
    }
}

TransferBounds::Clock::time_point TransferBounds::cutOff() const
{
    if (! haveHeaders)
        return headersDeadline;

    return windowStart ? std::min (deadline, *windowStart + window) : deadline;
}
} // namespace tavrel
