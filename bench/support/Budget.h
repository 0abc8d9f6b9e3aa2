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

/** The best round is the one that the rest of the machine disturbed least. */
template <typename Work>
double bestMillisecondsOf (int wantedRounds, Work&& work)
{
    auto best = std::numeric_limits<double>::max();

    for (int round = 0; round < rounds (wantedRounds); ++round)
        best = std::min (best, millisecondsOf (work));

    return best;
}
} // namespace tavrel::bench
