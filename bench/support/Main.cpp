/*
 * Runs the registered benchmarks, prints the figures they report and turns them into the exit
 * code. Benchmarks add lines to the table through report, and main prints and judges it once they
 * have all run. The smoke flag has to be set before they start, because rounds reads it while they
 * run.
 */
#include "support/Budget.h"
#include "support/Sandbox.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <ctime>

namespace tavrel::bench
{
namespace
{
struct Line
{
    std::string figure;
    double measured;
    double budget;
    std::string unit;

    // A figure equal to its budget passes, so a budget of 0 can be met. NaN compares false and
    // counts as missed.
    bool holds() const { return measured <= budget; }
};

std::vector<Line> table;
bool smoke = false;

void printTable()
{
    std::printf ("\n%-84s %10s %10s\n", "Figure", "Measured", "Budget");

    for (const auto& line : table)
        std::printf ("%-84s %10.3f %10.3f %-7s %s\n", line.figure.c_str(), line.measured, line.budget,
                     line.unit.c_str(), smoke ? "not judged" : (line.holds() ? "ok" : "MISSED"));
}
} // namespace

void report (const std::string& figure, double measured, double budget, const std::string& unit)
{
    table.push_back ({ figure, measured, budget, unit });
}

int rounds (int wanted)
{
    return smoke ? 1 : wanted;
}

double medianOf (std::vector<double> figures)
{
    // Without this check, an empty list would be read out of bounds below. Of 1, 2, 3 and 10,
    // middle is 2, so the result is the mean of 2 and 3, which is 2.5.
    if (figures.empty())
        throw std::logic_error ("A median of no figures");

    std::ranges::sort (figures);
    const auto middle = figures.size() / 2;
    return figures.size() % 2 == 1 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2.0;
}

double threadMilliseconds()
{
    timespec time {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double> (time.tv_sec) * 1e3 + static_cast<double> (time.tv_nsec) / 1e6;
}
} // namespace tavrel::bench

int main (int argc, char** argv)
{
    using namespace tavrel::bench;

    // Google Benchmark takes its own flags out of argv here and leaves the others, such as
    // --smoke, for the next line.
    benchmark::Initialize (&argc, argv);
    smoke = juce::ArgumentList (argc, argv).containsOption ("--smoke");

    const tavrel::test::Sandbox sandbox;
    const juce::ScopedJuceInitialiser_GUI messageLoop;

    benchmark::RunSpecifiedBenchmarks();
    printTable();

    // An empty table fails even under --smoke, so a run whose filter matches no benchmark does not
    // pass.
    return ! table.empty() && (smoke || std::ranges::all_of (table, &Line::holds)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
