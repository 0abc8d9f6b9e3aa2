/*
 * Feeds JSON and headers, as the service might send them, to the parsers and checks what is made
 * of missing, mistyped or extreme values. Profiles are also written out again, to show that
 * reading and writing agree.
 */
#include "platform/Json.h"
#include "service/Account.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
std::optional<Account::Profile> profileOf (const char* json)
{
    return Account::Profile::fromVar (parseJson (json));
}

TEST (Profile, NeedsANumericBalanceAndKeepsItInRange)
{
    // Numbers are brought into the range of an int from zero up: -5 becomes 0, 2.9 loses its
    // fraction, and 1e300 becomes the largest int.
    EXPECT_EQ (profileOf (R"({"balance": -5})").value().balance, 0);
    EXPECT_EQ (profileOf (R"({"balance": 2.9})").value().balance, 2);
    EXPECT_EQ (profileOf (R"({"balance": 1e300})").value().balance, std::numeric_limits<int>::max());

    // A number in quotes or a boolean is not converted, and text that holds no object gives no
    // profile either.
    for (const auto* json : { R"({"balance": "3"})", R"({"balance": true})", "{}", "[3]", "" })
        EXPECT_FALSE (profileOf (json)) << json;
}

TEST (Profile, IsTidiedWhenReadAndWrittenInAFixedOrder)
{
    const auto profile = profileOf (
        R"({"owned": ["b", "", 7, "a", "b"], "new_at": "2026-01-01", "welcome": 4, "blocked": true, "balance": 3})");

    // The owned list loses the empty string, the 7 and the second "b" and is sorted; a welcome of
    // 4 is not kept and becomes null.
    EXPECT_EQ (toJsonLine (profile.value().toVar()),
               R"({"balance": 3, "blocked": true, "welcome": null, "new_at": "2026-01-01", "owned": ["a", "b"]})");
    // Reading the tidied form again must change nothing.
    EXPECT_EQ (Account::Profile::fromVar (profile->toVar()), profile);
}

TEST (ClaimReply, IsGrantedOnlyWhenTheServiceSaysSo)
{
    const struct
    {
        int status;
        const char* json;
        const char* word;
        bool granted;
        // The value -1 means that the reply gave no usable balance; a real one is never below
        // zero, so -2 is read as 0.
        int balance;
    } cases[] {
        { 200, R"({"status": "ok", "url": "u", "balance": 4})", "ok", true, 4 },
        { 200, R"({"status": "already_owned", "url": "u"})", "already_owned", true, -1 },
        { 200, R"({"status": "ok", "owned": true})", "server", false, -1 },
        { 200, R"({"status": "queued", "url": "u"})", "server", false, -1 },
        { 201, R"({"status": "ok", "url": "u"})", "server", false, -1 },
        { 402, R"({"balance": -2, "owned": true})", "no_credits", false, 0 },
        { 409, R"({"owned": true, "balance": "7"})", "server", true, -1 },
    };

    for (const auto& expected : cases)
    {
        SCOPED_TRACE (expected.json);
        // A 200 grants only with a known status and a url, and a 201 does not count as one. A 409
        // with "owned" grants although its word is "server", while a 402 with "owned" does not, so
        // callers have to look at the flag and not only at the word.
        const auto result = Account::parseClaimReply ({ expected.status, parseJson (expected.json) });

        EXPECT_EQ (Account::claimStatusWord (result.status), expected.word);
        EXPECT_EQ (result.granted, expected.granted);
        EXPECT_EQ (result.balance, expected.balance);
    }
}

TEST (RetryAfter, IsANumberOfSecondsThatIsSafeToWait)
{
    // Anything but a number of seconds from zero up gives 0, including a date, which HTTP allows
    // here. The longest wait is one day, 86'400 seconds.
    const std::pair<const char*, double> cases[] { { "7", 7 },  { "", 0 },    { "Wed, 21 Oct 2026 07:28:00 GMT", 0 },
                                                   { "-3", 0 }, { "nan", 0 }, { "1e300", 86'400 } };

    for (const auto& [text, seconds] : cases)
    {
        Api::Response reply;
        reply.headers.set ("retry-after", text);
        EXPECT_EQ (reply.retryAfterSeconds(), seconds) << text;
    }
}
} // namespace
} // namespace tavrel::test
