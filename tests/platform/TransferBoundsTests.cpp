/*
 * Plays exchanges against TransferBounds with made-up times, so nothing waits and the results do
 * not hang on the machine's speed. Each case builds the bounds from a request, checks the first
 * cut-off, then reports headers and body bytes in order and checks the cut-off after each step.
 * The steps share one object, because a cut-off depends on the bytes counted so far.
 */
#include "platform/TransferBounds.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using namespace std::chrono_literals;
using Clock = TransferBounds::Clock;

const auto start = Clock::time_point() + 1h;
// The latest time that the clock can hold stands for no cut-off at all.
const auto never = Clock::time_point::max();

/** Something that happens to an exchange, and the cut-off after it. */
struct Step
{
    enum class Kind
    {
        headers,
        body
    } kind;

    // Used for body steps alone; headers steps leave it at 0.
    size_t numBytes;
    // Counted from start, whereas cutOff is a point in time.
    Clock::duration at;
    Clock::time_point cutOff;
};

constexpr auto headers = Step::Kind::headers;
constexpr auto body = Step::Kind::body;

struct Case
{
    const char* name;
    WebRequest request;
    Clock::time_point cutOffAtFirst;
    std::vector<Step> steps;
};

TEST (TransferBounds, CutsAtTheHeadersDeadlineThenWhereverTheBodyLastMetItsFloor)
{
    // In the first case the headers at 200 ms open a window of 1000 ms, up to 1200. The 60 bytes
    // at 700 do not meet the floor of 100, but 40 more at 1100 do, so the next window runs to
    // 2100. In the second case the window from 900 would reach 1900 and is held to the deadline at
    // 1500.
    const Case cases[] {
        { "a floor, counted from the headers and again from each moment at which it was met",
          { .timeoutMs = 1000, .floorBytes = 100, .headersDeadline = start + 1500ms },
          start + 1500ms,
          {
              { headers, 0, 200ms, start + 1200ms },
              { body, 60, 700ms, start + 1200ms },
              { body, 40, 1100ms, start + 2100ms },
              { body, 99, 2000ms, start + 2100ms },
              { body, 1, 2050ms, start + 3050ms },
              { body, 250, 2100ms, start + 3100ms },
          } },
        { "a deadline, which every window ends at and which comes before the headers' own",
          { .timeoutMs = 1000, .floorBytes = 100, .headersDeadline = start + 5s, .deadline = start + 1500ms },
          start + 1500ms,
          {
              { headers, 0, 100ms, start + 1100ms },
              { body, 100, 900ms, start + 1500ms },
          } },
        { "no floor and no deadline, where only silence ends the body",
          { .timeoutMs = 1000, .headersDeadline = start + 1s },
          start + 1s,
          {
              { headers, 0, 10ms, never },
              { body, 1, 5s, never },
          } },
        { "nothing but silence at all", { .timeoutMs = 1000 }, never, { { headers, 0, 10s, never } } },
    };

    for (const auto& [name, request, cutOffAtFirst, steps] : cases)
    {
        SCOPED_TRACE (name);
        TransferBounds bounds (request);
        EXPECT_EQ (bounds.cutOff(), cutOffAtFirst);

        for (const auto& step : steps)
        {
            SCOPED_TRACE (std::chrono::duration_cast<std::chrono::milliseconds> (step.at).count());

            if (step.kind == headers)
                bounds.headersArrived (start + step.at);
            else
                bounds.bodyArrived (step.numBytes, start + step.at);

            EXPECT_EQ (bounds.cutOff(), step.cutOff);
        }
    }
}
} // namespace
} // namespace tavrel::test
