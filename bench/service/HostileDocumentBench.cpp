/*
 * Measures the JSON reader on documents that are dear for their size: deep nesting, masses of tiny
 * values, large catalogues, and names chosen to collide or to compare slowly. Two benchmarks go
 * from request to answer through a served reply and record the heap's peak as well. The other two
 * call parseJson directly on text in memory, one to compare chosen names with ordinary ones and
 * one to see how soon a read ends after it is told to stop.
 */
#include "platform/Json.h"
#include "service/ServedReply.h"
#include "support/Budget.h"
#include "support/JsonDocuments.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <thread>

namespace tavrel::bench
{
namespace
{
constexpr size_t mebibyte = 1 << 20;
// For the heap figures, while document sizes use the mebibyte: 64 MiB is about 67.1 MB.
constexpr double megabyte = 1e6;

// A plug-in inside someone's song may take no more of the host's memory for one reply.
constexpr double heapBudgetMegabytes = 1000.0;

struct Reading
{
    double milliseconds = 0, peakMegabytes = 0;
};

/** From request to answer, and the most that the process held meanwhile beyond what it held before, of the round
    that took least time and of the dearest round. */
Reading readingOf (const std::string& body, size_t cap, const std::function<bool (const Api::Response&)>& isRight,
                   const std::string& step)
{
    Reading reading { std::numeric_limits<double>::max(), 0.0 };

    for (int round = 0; round < rounds (3); ++round)
    {
        const auto [reply, milliseconds, peakBytes] = getServedBody (body, cap);
        reading.milliseconds = std::min (reading.milliseconds, milliseconds);
        reading.peakMegabytes = std::max (reading.peakMegabytes, static_cast<double> (peakBytes) / megabyte);
        // Checked in each round, after the measurement, so that the check adds nothing to the time
        // and a wrong answer cannot count as a quick one.
        require (isRight (reply), step);
    }

    return reading;
}

// The transfer itself succeeded, so the status is still 200 and only the void JSON shows that the
// body was turned down. A reply with another status does not count as a refusal.
bool isRefused (const Api::Response& reply)
{
    return reply.status == 200 && reply.json.isVoid();
}

void reportReading (const std::string& what, const Reading& reading, double budgetMilliseconds)
{
    report (what + ", from request to answer", reading.milliseconds, budgetMilliseconds, "ms");
    report (what + ", heap at the peak", reading.peakMegabytes, heapBudgetMegabytes, "MB");
}

void readDocumentsOfDearValues (benchmark::State& state)
{
    // The larger cap is four times the smaller, but its time budget is only twice as long, and the
    // heap budget is the same for both.
    for (auto _ : state)
        for (const auto& [cap, capName, budget] : { std::tuple { Api::maxReplyBytes, "64 MiB", 1000.0 },
                                                    std::tuple { Api::maxCatalogueBytes, "256 MiB", 2000.0 } })
        {
            // Each body is made to fill the cap with the smallest of values. A zero and its comma
            // take two bytes, so 64 MiB has room for about 33 million of them.
            const std::pair<std::string, std::string> documents[] {
                { "nested empty arrays, 63 deep", test::arrayFilling (cap, test::nestedArrays (63)) },
                { "nested objects of one member, 63 deep", test::arrayFilling (cap, test::nestedObjects (63)) },
                { "zeros in one array", test::arrayFilling (cap, "0") },
            };

            for (const auto& [what, body] : documents)
                reportReading (std::string ("refusing ") + capName + " of " + what,
                               readingOf (body, cap, isRefused, what), budget);
        }
}

void readLargeCatalogues (benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& [numVocals, peaks, what] :
             { std::tuple { 50'000, test::Peaks::threeDecimals, "50,000 vocals with peaks of three decimals" },
               std::tuple { 25'000, test::Peaks::fullPrecision, "25,000 vocals with peaks in full" } })
        {
            const auto body = test::catalogueOf (numVocals, peaks);
            // The number of vocals is compared too, because a refused catalogue would also come
            // with status 200.
            const auto isWhole = [numVocals] (const Api::Response& reply)
            { return reply.status == 200 && reply.json["vocals"].size() == numVocals; };
            reportReading (std::string ("a catalogue of ") + what + " (" + std::to_string (body.size() / 1'000'000)
                               + " MB), read whole",
                           readingOf (body, Api::maxCatalogueBytes, isWhole, "the catalogue"), 1500.0);
        }
}

/** The best of three rounds of parsing, which must end as the step needs. */
double parseMilliseconds (const std::string& text, JsonOutcome outcome, const std::string& step)
{
    return bestOf (3,
                   [&]
                   {
                       // Declared outside the timed call, so that freeing the parsed document is
                       // not measured. The stop callback always answers false, which leaves the
                       // text and the reader's own limits to decide the outcome.
                       ParsedJson parsed;
                       const auto milliseconds =
                           millisecondsOf ([&] { parsed = parseJson (text, [] { return false; }); });
                       require (parsed.outcome == outcome, step);
                       return milliseconds;
                   });
}

// Repeats the names in order until a document of them would reach numBytes. Each counts for its
// length and five bytes more, which is what two quotes, a colon, a one-digit value and a comma
// take. The size is tested only after a whole turn, so the result can run over by part of one:
// 3,000 names of 16 bytes make 63,000 bytes a turn, and 64 MiB takes 1,066 turns. The list of
// names must not be empty, or the size would never grow.
std::vector<std::string> cycled (const std::vector<std::string>& names, size_t numBytes)
{
    std::vector<std::string> cycle;

    for (size_t size = 0; size < numBytes;)
        for (const auto& name : names)
        {
            cycle.push_back (name);
            size += name.size() + 5;
        }

    return cycle;
}

// Pads names of 16 bytes at the front, so that they differ only at their end. At 16,016 bytes, a
// comparison from the front passes 16,000 equal bytes before it can tell two names apart. numBytes
// must be at least 16, because the unsigned difference would wrap below that.
std::vector<std::string> sharingABeginning (int count, size_t numBytes)
{
    auto names = test::ordinaryNames (count, 16);

    for (auto& name : names)
        name = std::string (numBytes - name.size(), 'p') + name;

    return names;
}

void readNamesChosenToBeSlow (benchmark::State& state)
{
    constexpr auto filled = 64 * mebibyte;

    // Each beside a document of ordinary names of the same lengths, in the same number and the same order. Those
    // beyond the bytes that names may hold are refused, and the rest read.
    const struct
    {
        const char* what;
        std::string chosen, ordinary;
        // Required of the chosen and the ordinary document alike, and it also decides which
        // budgets apply.
        JsonOutcome outcome;
    } documents[] {
        { "one object of 4,096 names of 4,200 bytes that share std::hash's value, the first then repeated to 64 MiB",
          test::objectOfNames (test::collidingNames (4096, 4200), filled),
          test::objectOfNames (test::ordinaryNames (4096, 4200), filled), JsonOutcome::tooCostly },
        { "4,096 one-member objects of such names of 200 bytes",
          test::oneMemberObjectsOf (test::collidingNames (4096, 200)),
          test::oneMemberObjectsOf (test::ordinaryNames (4096, 200)), JsonOutcome::tooCostly },
        { "4,096 names that share a beginning of 16 KB", test::objectOfNames (sharingABeginning (4096, 16016)),
          test::objectOfNames (test::ordinaryNames (4096, 16016)), JsonOutcome::tooCostly },
        { "3,000 names of 16 bytes that share std::hash's value, again and again to 64 MiB",
          test::objectOfNames (cycled (test::collidingNames (3000, 16), filled - 2)),
          test::objectOfNames (cycled (test::ordinaryNames (3000, 16), filled - 2)), JsonOutcome::read },
        { "4 names that share a beginning of 16 KB, again and again to 64 MiB",
          test::objectOfNames (cycled (sharingABeginning (4, 16016), filled - 2)),
          test::objectOfNames (cycled (test::ordinaryNames (4, 16016), filled - 2)), JsonOutcome::read },
    };

    for (auto _ : state)
        for (const auto& [what, chosen, ordinary, outcome] : documents)
        {
            const auto chosenMs = parseMilliseconds (chosen, outcome, what);
            const auto ordinaryMs = parseMilliseconds (ordinary, outcome, what);

            if (outcome == JsonOutcome::read)
            {
                report (std::string (what) + ", parsed", chosenMs, 1000.0, "ms");
                // Both documents have names of the same number, lengths and order, so a ratio well
                // above 1 comes from what the names contain.
                report ("the same against ordinary names", chosenMs / ordinaryMs, 2.0);
            }
            else
            {
                // A refusal gets a hundredth of the time that a full read may take, so the reader
                // has to give up early in the text.
                report (std::string (what) + ", refused", chosenMs, 10.0, "ms");
                report ("ordinary names of the same lengths, refused", ordinaryMs, 10.0, "ms");
            }
        }
}

/** From the signal, set by another thread this long after the read began, to the end of the read; 0 when the read
    ended first. */
double lateness (const std::string& text, std::chrono::milliseconds intoTheRead)
{
    std::atomic<bool> stop { false };
    std::chrono::steady_clock::time_point stoppedAt;
    std::thread setter (
        [&]
        {
            std::this_thread::sleep_for (intoTheRead);
            // Written before the flag is set, so that the moment noted is never later than the one
            // at which the reader can first see the stop.
            stoppedAt = std::chrono::steady_clock::now();
            stop = true;
        });

    const auto parsed = parseJson (text, [&] { return stop.load(); });
    // Taken before the join, so that waiting for the other thread is not counted as lateness.
    const auto end = std::chrono::steady_clock::now();
    // stoppedAt is a plain variable that the other thread writes, so it may be read only after
    // this join. If the read ended early, the join waits out the rest of the delay.
    setter.join();

    return parsed.outcome == JsonOutcome::stopped ? std::chrono::duration<double, std::milli> (end - stoppedAt).count()
                                                  : 0.0;
}

void stopReadsOfEveryShape (benchmark::State& state)
{
    std::string escapes = "[\"";

    // Ten million escapes of six bytes each, all in one string. A reader that looked for the stop
    // only between values would run to the end of it.
    while (escapes.size() < 60'000'000)
        escapes += "\\u00e9";

    const std::pair<const char*, std::string> documents[] {
        { "4 names that share a beginning of 16 KB, again and again to 64 MiB",
          test::objectOfNames (cycled (sharingABeginning (4, 16016), 64 * mebibyte - 2)) },
        { "3,000 names that share std::hash's value, again and again to 64 MiB",
          test::objectOfNames (cycled (test::collidingNames (3000, 16), 64 * mebibyte - 2)) },
        { "one string of 60 MB of escapes", escapes + "\"]" },
        { "nested objects, 63 deep, to 64 MiB", test::arrayFilling (64 * mebibyte, test::nestedObjects (63)) },
        { "a catalogue of 50,000 vocals", test::catalogueOf (50'000) },
    };

    for (auto _ : state)
        for (const auto& [what, text] : documents)
        {
            // `&text = text` gives the lambda an ordinary reference, which also suits compilers
            // that cannot capture a structured binding.
            const auto milliseconds =
                bestOf (3, [&, &text = text] { return lateness (text, std::chrono::milliseconds (50)); });
            report (std::string ("the end of a read of ") + what + ", after a stop 50 ms into it", milliseconds, 100.0,
                    "ms");
        }
}

BENCHMARK (readDocumentsOfDearValues)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (readLargeCatalogues)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (readNamesChosenToBeSlow)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (stopReadsOfEveryShape)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace tavrel::bench
