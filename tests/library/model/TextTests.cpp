/*
 * Checks three small readers and writers of text: version comparison, durations in minutes and
 * seconds, and catalogue codes typed into a search. Each runs over a table of inputs that includes
 * malformed ones.
 */
#include "library/model/Duration.h"
#include "library/model/Versions.h"
#include "library/model/Vocal.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
TEST (Versions, CompareNumberByNumber)
{
    // A part that is missing or has no leading digits counts as 0, so 1..1 equals 1.0.1 and -2
    // equals 0. 4294967296 is 2 to the power of 32 and would wrap to 0 in 32 bits.
    const std::tuple<const char*, const char*, int> cases[] = { { "1.10", "1.9", 1 },         { "1.0", " 1.0.0 ", 0 },
                                                                { "1.0.0", "1.0.1", -1 },     { "1.02-beta", "1.2", 0 },
                                                                { "1..1", "1.0.1", 0 },       { "", "0.1", -1 },
                                                                { "4294967296.0", "1.0", 1 }, { "-2", "0", 0 } };

    for (const auto& [a, b, expected] : cases)
    {
        EXPECT_EQ (compareVersions (a, b), expected) << a << " against " << b;
        // Swapping the sides must flip the sign, and 0 stays 0.
        EXPECT_EQ (compareVersions (b, a), -expected) << b << " against " << a;
    }
}

TEST (Duration, RoundsToTheSecond)
{
    // Halves go up, and rounding comes before the split, so 59.5 gives 1:00 and not 0:60.
    const std::pair<double, const char*> cases[] = { { 7.6, "0:08" }, { 2.5, "0:03" },  { 59.5, "1:00" },
                                                     { 75, "1:15" },  { -4.0, "0:00" }, { std::nan (""), "0:00" } };

    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ (minutesSecondsText (seconds), expected);
}

TEST (CatalogueCode, IsReadFromASearchText)
{
    for (const auto* text : { "TVL-0012", " tvl - 12 ", "12", "000000012" })
        EXPECT_EQ (parseCatalogueCode (text), 12) << text;

    // Nine digits are the limit, leading zeros included: ten are refused even though their value
    // is 12.
    for (const auto* text : { "tvl", "", "-12", "12a", "0000000012" })
        EXPECT_EQ (parseCatalogueCode (text), std::nullopt) << text;
}
} // namespace tavrel::test
