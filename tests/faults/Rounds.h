#pragma once

namespace tavrel::test
{
/** How many cases a test tries. Sanitized builds run many times slower, so they try fewer of each, by the same
    roads. */
constexpr int rounds (int full)
{
#ifdef TAVREL_FEWER_FAULT_ROUNDS
    return full / TAVREL_FEWER_FAULT_ROUNDS > 0 ? full / TAVREL_FEWER_FAULT_ROUNDS : 1;
#else
    return full;
#endif
}
} // namespace tavrel::test
