#pragma once

#include "service/Api.h"

#include <functional>
#include <string>

namespace tavrel::bench
{
enum class Timing
{
    wall,

    /** Of the calling thread alone, which other programs disturb far less. */
    processor
};

/** The best of three rounds of Api::get ("/"), each against a loopback peer of its own that gives this reply. Ends the
    run when a reply is not what the step needs. */
double bestMillisecondsToGet (const std::string& reply, Timing,
                              const std::function<bool (const Api::Response&)>& isRight, const std::string& step);

struct MeasuredGet
{
    Api::Response reply;
    double milliseconds = 0;

    /** The most that the heap held at once beyond what it held before, the peer's copy of the body counted before. */
    size_t peakBytes = 0;
};

/** One Api::get ("/") with this cap, against a loopback peer that answers 200 with this body. */
MeasuredGet getServedBody (const std::string& body, size_t maxBytes = Api::maxReplyBytes);
} // namespace tavrel::bench
