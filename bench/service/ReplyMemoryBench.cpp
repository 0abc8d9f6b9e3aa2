#include "service/ServedReply.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

namespace tavrel::bench
{
namespace
{
constexpr size_t largeReplyBytes = 60'000'000;

/** The most that reading the reply added to the heap at once, against the size of its body. */
double peakAgainstBody (const std::string& body)
{
    const auto [reply, milliseconds, peakBytes] = getServedBody (body);
    require (reply.status == 200 && reply.body.getNumBytesAsUTF8() == body.size(), "the reply");
    return static_cast<double> (peakBytes) / static_cast<double> (body.size());
}

void holdALargeReply (benchmark::State& state)
{
    for (auto _ : state)
    {
        report ("heap at the peak of a 60 MB reply that is not JSON, against its size",
                peakAgainstBody (std::string (largeReplyBytes, 'a')), 2.2);
        report ("the same of 60 MB of JSON that holds one string",
                peakAgainstBody ("[\"" + std::string (largeReplyBytes - 4, 'a') + "\"]"), 2.2);
    }
}

BENCHMARK (holdALargeReply)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace tavrel::bench
