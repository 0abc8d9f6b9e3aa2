#include "service/ServedReply.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

namespace tavrel::bench
{
namespace
{
/** Objects of `numMembers` members each, their names all different or the same in each: one, or as many as make
    about `numBytes`. */
std::string objects (size_t numBytes, int numMembers, bool sameNames)
{
    std::string text = "[";
    int name = 0;

    do
    {
        text += text.size() > 1 ? ",{" : "{";
        name = sameNames ? 0 : name;

        for (int i = 0; i < numMembers; ++i)
            text += (i > 0 ? ",\"member" : "\"member") + std::to_string (name++) + "\":1";

        text += "}";
    } while (text.size() < numBytes);

    return text + "]";
}

/** One object of 20,000 names, and then one of them again and again. */
std::string oneNameRepeated (size_t numBytes)
{
    auto text = objects (0, 20'000, false);
    text.pop_back();
    text.pop_back();

    while (text.size() < numBytes)
        text += ",\"member7\":1";

    return text + "}]";
}

std::string asReply (const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string (body.size()) + "\r\n\r\n" + body;
}

void readCostlyDocuments (benchmark::State& state)
{
    constexpr size_t megabyte = 1'000'000;
    const std::pair<const char*, std::string> documents[] {
        { "6 MB: 18 objects of 20,000 new names", objects (6 * megabyte, 20'000, false) },
        { "one object of 20,000 new names", objects (0, 20'000, false) },
        { "8 MB, no name used twice", objects (8 * megabyte, 1, false) },
        { "64 MB of 20,000-member objects, the same names in each", objects (64 * megabyte, 20'000, true) },
        { "64 MB: 20,000 names, then one name repeated", oneNameRepeated (64 * megabyte) },
    };

    for (auto _ : state)
        for (const auto& [what, body] : documents)
        {
            // Refused, which is no reply.
            const auto milliseconds = bestMillisecondsToGet (
                asReply (body), Timing::wall,
                [] (const Api::Response& got) { return got.status == 0 && got.json.isVoid(); }, what);
            report (std::string ("a reply of ") + what + ", from request to refusal", milliseconds, 250.0, "ms");
        }
}

BENCHMARK (readCostlyDocuments)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace tavrel::bench
