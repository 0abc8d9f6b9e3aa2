#include "service/ServedReply.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

namespace tavrel::bench
{
namespace
{
// About 4.7 MB: no reply of the service's holds an object a hundredth of this size.
constexpr int numMembers = 360'000;

void readOneVastObject (benchmark::State& state)
{
    std::string body = "{";

    for (int i = 0; i < numMembers; ++i)
        body += (i > 0 ? ",\"member" : "\"member") + std::to_string (i) + "\":1";

    body += "}";
    const auto reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string (body.size()) + "\r\n\r\n" + body;

    for (auto _ : state)
    {
        const auto milliseconds = bestMillisecondsToGet (
            reply, Timing::wall, [] (const Api::Response& got) { return got.status == 200; }, "the reply");
        report ("a reply holding one object of 360,000 members, from request to answer", milliseconds, 500.0, "ms");
    }
}

BENCHMARK (readOneVastObject)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace tavrel::bench
