#include "service/EventTime.h"

#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <ctime>

namespace tavrel::test
{
namespace
{
TEST (EventTime, IsValidInEveryZone)
{
    const auto moment = juce::Time::fromISO8601 ("2026-03-08T03:00:05.025Z");
    const auto zoneBefore = juce::SystemStats::getEnvironmentVariable ("TZ", {});

    // The sign in TZ is the reverse of ISO 8601's. The last zone is four hours short of its summer time.
    const std::pair<const char*, const char*> cases[] {
        { "UTC0", "2026-03-08T03:00:05.025Z" },
        { "NPT-5:45", "2026-03-08T08:45:05.025+05:45" },
        { "NST3:30", "2026-03-07T23:30:05.025-03:30" },
        { "XXX0:30", "2026-03-08T02:30:05.025-00:30" },
        { "EST5EDT,M3.2.0,M11.1.0", "2026-03-07T22:00:05.025-05:00" },
    };

    for (const auto& [zone, text] : cases)
    {
        setEnvironmentVariable ("TZ", zone);
        tzset();
        EXPECT_EQ (eventTime (moment), text);
    }

    setEnvironmentVariable ("TZ", zoneBefore);
    tzset();
}
} // namespace
} // namespace tavrel::test
