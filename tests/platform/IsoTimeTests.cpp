/*
 * Compares timeFromIso8601 with times in milliseconds since 1970, first for texts that it reads
 * and then for near misses, which all give 0. That is also the value of a true
 * 1970-01-01T00:00:00Z, so the result alone does not tell the two apart.
 */
#include "platform/IsoTime.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
constexpr juce::int64 mayNoonMs = 1'714'566'645'000; // 2024-05-01T12:30:45Z

TEST (IsoTime, ReadsTheFormsThatJuceReads)
{
    // An offset is taken away to reach UTC: 12:30:45.250 at +02:30 is 10:00:45.250Z, 150 minutes
    // earlier, while -01:00 adds an hour. A date alone means midnight UTC, and text after a
    // complete time is ignored.
    const std::pair<const char*, juce::int64> cases[] = {
        { "2024-05-01T12:30:45Z", mayNoonMs },
        { "20240501T123045,250+0230", mayNoonMs + 250 - 150 * 60'000 },
        { "2024-05-01T12:30:45.999-01:00", mayNoonMs + 999 + 60 * 60'000 },
        { "2024-05-01T12:30:45Z and more", mayNoonMs },
        { "2024-05-01", mayNoonMs - (12 * 3600 + 30 * 60 + 45) * 1000 },
    };

    for (const auto& [text, ms] : cases)
        EXPECT_EQ (timeFromIso8601 (text).toMilliseconds(), ms) << text;
}

TEST (IsoTime, OtherTextGivesTheStartOf1970)
{
    const char* const texts[] = { "",
                                  "not a time at all",
                                  "2024-5-01",
                                  "2024-05-01 12:30:45Z",
                                  "2024-05-01T12:30Z",
                                  "2024-05-01T12:30:45.Z",
                                  "2024-05-01T12:30:45.5Z",
                                  "2024-05-01T12:30:45.123456Z",
                                  "20240501T123045.12Z",
                                  "2024-05-01T12:30:45+00",
                                  "2024-05-01T12:30:45+0a:00",
                                  "2024-05-01T12:30:45 +02:00" };

    for (const auto* text : texts)
        EXPECT_EQ (timeFromIso8601 (text).toMilliseconds(), 0) << text;
}
} // namespace
} // namespace tavrel::test
