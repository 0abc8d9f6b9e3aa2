#pragma once

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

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

/** The middle figure, or the mean of the middle two. */
double medianOf (std::vector<double>);

/** One side's figure against the other's, from rounds in which the two run back to back: a slow spell of the machine
    then falls on both sides of a round's ratio, and each side's luckiest round is not set against the other's from
    another round. The median round is the figure. The sides take turns at going first, so that a machine that speeds
    up or slows down during the run moves as many rounds up as down. Each side gives its own figure. */
template <typename Side, typename OtherSide>
double medianRatioOf (int wantedRounds, Side&& side, OtherSide&& otherSide)
{
    std::vector<double> ratios;

    for (int round = 0; round < rounds (wantedRounds); ++round)
    {
        const auto sideFirst = round % 2 == 0;
        const auto first = sideFirst ? side() : otherSide();
        const auto second = sideFirst ? otherSide() : side();
        ratios.push_back (sideFirst ? first / second : second / first);
    }

    return medianOf (std::move (ratios));
}
} // namespace tavrel::bench
