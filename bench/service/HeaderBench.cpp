#include "service/ServedReply.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

namespace tavrel::bench
{
namespace
{
// Short distinct names, so that the head stays within the cap and every line is a new field.
constexpr int numHeaderLines = 25'000;

void mergeManyHeaders (benchmark::State& state)
{
    std::string head;

    for (int i = 0; i < numHeaderLines; ++i)
        head += "h" + std::to_string (i) + ":1\r\n";

    for (auto _ : state)
    {
        const auto milliseconds = bestMillisecondsToGet (
            "HTTP/1.1 200 OK\r\n" + head + "Content-Length: 2\r\n\r\n{}", Timing::processor,
            [] (const Api::Response& got) { return got.headers.size() > numHeaderLines; }, "the headers");
        report ("a reply with 25,000 distinct header lines, processor time", milliseconds, 400.0, "ms");
    }
}

BENCHMARK (mergeManyHeaders)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace tavrel::bench
