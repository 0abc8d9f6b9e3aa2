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
} // namespace tavrel::bench
