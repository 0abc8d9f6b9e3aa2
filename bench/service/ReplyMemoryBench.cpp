#include "service/Api.h"
#include "service/HeldBytes.h"
#include "service/linux/RawPeer.h"
#include "support/Budget.h"
#include "support/Sandbox.h"

#include <benchmark/benchmark.h>

namespace tavrel::bench
{
namespace
{
constexpr size_t largeReplyBytes = 60'000'000;

/** The most that reading the reply added to the heap at once, against the size of its body. */
double peakAgainstBody (const std::string& body)
{
    test::RawPeer peer;
    test::setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());

    // What the peer holds is counted before the reading begins.
    const auto served =
        peer.answer ("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string (body.size()) + "\r\n\r\n" + body);
    const auto before = heldBytes();
    resetMostHeld();

    const auto reply = Api::get ("/");
    require (reply.status == 200 && reply.body.getNumBytesAsUTF8() == body.size(), "the reply");
    return static_cast<double> (mostHeldBytes() - before) / static_cast<double> (body.size());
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
