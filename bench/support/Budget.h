#pragma once

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>

namespace tavrel::bench
{
/** Adds a line to the table that is printed after the last benchmark. A figure above its budget fails the run. */
void report (const std::string& figure, double measured, double budget, const std::string& unit = {});

/** How often to take a measurement: as asked, but once under --smoke, which only shows that the benchmarks run. */
int rounds (int wanted);

/** Ends the run when a step of a benchmark failed, since its figure would mean nothing. */
inline void require (bool succeeded, const std::string& step)
{
    if (! succeeded)
        throw std::runtime_error ("Failed: " + step);
}

template <typename Work>
double millisecondsOf (Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();
}

/** Processor time of the calling thread, which other programs disturb far less than they do the clock. */
double threadMilliseconds();

template <typename Work>
double threadMillisecondsOf (Work&& work)
{
    const auto start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

/** The best round is the one that the rest of the machine disturbed least. A round gives its own figure. */
template <typename Round>
double bestOf (int wantedRounds, Round&& round)
{
    auto best = std::numeric_limits<double>::max();

    for (int count = 0; count < rounds (wantedRounds); ++count)
        best = std::min (best, round());

    return best;
}

template <typename Work>
double bestMillisecondsOf (int wantedRounds, Work&& work)
{
    return bestOf (wantedRounds, [&] { return millisecondsOf (work); });
}
} // namespace tavrel::bench
