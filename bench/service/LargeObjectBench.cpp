/*
 * Measures replies whose JSON holds a great many object members, from request to answer. The
 * documents made to be costly must be refused within 250 ms, whether they hold one object or fill
 * 64 MB, while an ordinary catalogue of 20,000 vocals must be read whole within a second. Bodies
 * and replies are built before the timed part.
 */
#include "service/ServedReply.h"
#include "support/Budget.h"
#include "support/JsonDocuments.h"

#include <benchmark/benchmark.h>

namespace tavrel::bench
{
namespace
{
/** One object of 20,000 names, and then one of them again and again. */
std::string oneNameRepeated (size_t numBytes)
{
    auto text = test::objectsOf ({ 20'000 });
    // The text ends in `}]`. Taking both off leaves the object open for more members, and the
    // return closes it again.
    text.pop_back();
    text.pop_back();

    // Each turn adds seven bytes, so 64 MB takes about nine million repeats.
    while (text.size() < numBytes)
        text += ",\"n7\":1";

    return text + "}]";
}

std::string asReply (const std::string& body)
{
    // The length is counted in bytes and must match the body exactly, since it tells the client
    // where the reply ends.
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string (body.size()) + "\r\n\r\n" + body;
}

void readCostlyDocuments (benchmark::State& state)
{
    constexpr size_t megabyte = 1'000'000;
    // The parentheses in `std::vector (18, 20'000)` matter: they make 18 elements of 20,000, where
    // braces would make two elements, 18 and 20,000.
    const std::pair<const char*, std::string> documents[] {
        { "18 objects of 20,000 new names", test::objectsOf (std::vector (18, 20'000)) },
        { "one object of 20,000 new names", test::objectsOf ({ 20'000 }) },
        { "8 MB, no name used twice", test::objectsFilling (8 * megabyte, 1) },
        { "64 MB of 20,000-member objects, the same names in each",
          test::objectsFilling (64 * megabyte, 20'000, true) },
        { "64 MB: 20,000 names, then one name repeated", oneNameRepeated (64 * megabyte) },
        { "64 MB of 4,096-member objects, the same names in each", test::objectsFilling (64 * megabyte, 4096, true) },
    };

    for (auto _ : state)
        for (const auto& [what, body] : documents)
        {
            // Refused, which keeps the status with no JSON.
            const auto milliseconds = bestMillisecondsToGet (
                asReply (body), Timing::wall,
                [] (const Api::Response& got) { return got.status == 200 && got.json.isVoid(); }, what);
            report (std::string ("a reply of ") + what + ", from request to refusal", milliseconds, 250.0, "ms");
        }
}

void readALargeCatalogue (benchmark::State& state)
{
    const auto reply = asReply (test::catalogueOf (20'000));

    for (auto _ : state)
    {
        const auto milliseconds = bestMillisecondsToGet (
            reply, Timing::wall,
            [] (const Api::Response& got) { return got.status == 200 && got.json["vocals"].size() == 20'000; },
            "the catalogue");
        report ("a catalogue of 20,000 vocals (" + std::to_string (reply.size() / 1'000'000) + " MB), read whole",
                milliseconds, 1000.0, "ms");
    }
}

BENCHMARK (readCostlyDocuments)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (readALargeCatalogue)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace tavrel::bench
