#include "service/Api.h"
#include "service/Credentials.h"
#include "service/DeviceLink.h"
#include "support/JsonDocuments.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"
#include "support/Wait.h"

#include <gmock/gmock.h>
#include <thread>

namespace tavrel::test
{
namespace
{
using namespace std::chrono_literals;
using Step = ScriptedPeer::Step;

const auto deviceReply = ScriptedPeer::reply ("200 OK", R"({"device_code": "d", "user_code": "u", "interval": 2})");

/** Three redirects, each of whose headers comes well within the time-out, and then the answer. */
std::vector<Step> slowRedirects (std::chrono::milliseconds eachWait)
{
    const Step hop { .wait = eachWait, .reply = ScriptedPeer::reply ("302 Found", {}, "Location: /next\r\n") };
    return { hop, hop, hop, { .reply = ScriptedPeer::reply ("200 OK", "{}") } };
}

/** Of a poll that reads the reply to its end. */
std::chrono::steady_clock::duration readingTimeOf (const std::string& reply)
{
    const ScriptedPeer peer ({ { .reply = reply } });
    setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE (Api::request ("POST", "/api/plugin/token", "{}").status, 0);
    return std::chrono::steady_clock::now() - start;
}
} // namespace

TEST (RequestBounds, TheHeadersHaveTheirDeadlineAcrossRedirects)
{
    // Together the hops outlast the shorter time-out, though none of them does alone.
    const struct
    {
        std::chrono::milliseconds timeOut;
        int status;
    } cases[] { { 1500ms, 0 }, { 20'000ms, 200 } };

    for (const auto& c : cases)
    {
        {
            const ScriptedPeer peer (slowRedirects (600ms));
            setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());
            EXPECT_EQ (Api::request ("GET", "/first", {}, {}, {}, {}, c.timeOut).status, c.status)
                << "a request with a time-out of " << c.timeOut.count() << " ms";
        }

        {
            const ScriptedPeer peer (slowRedirects (600ms));
            setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());
            int status = -1;
            const auto stream =
                Api::openStream (peer.getUrl() + "/first", static_cast<int> (c.timeOut.count()), &status);
            EXPECT_EQ (stream != nullptr, c.status != 0);
            EXPECT_EQ (status, c.status) << "a download with a time-out of " << c.timeOut.count() << " ms";
        }
    }
}

TEST (RequestBounds, ASignInEndsByItsDeadlineWhileAPollKeepsUpItsPace)
{
    // An approval that would arrive whole, but only long after the attempt's deadline, at a pace that never falls
    // below a download's floor.
    const auto slowApproval =
        ScriptedPeer::reply ("200 OK", R"({"token": "late", "install_id": "i")" + std::string (2'000'000, ' ') + "}");
    const ScriptedPeer peer (
        { { .reply = ScriptedPeer::reply ("200 OK", R"({"device_code": "d", "user_code": "u", "interval": 2})") },
          { .reply = slowApproval, .pieceBytes = 2 * Api::downloadFloorBytes, .gap = 50ms } });
    setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());

    DeviceLink link;
    juce::StringArray heard;
    link.onError = [&] (const juce::String& word) { heard.add (word); };
    link.onLinked = [&] (const juce::String& token, const juce::String&, int) { heard.add ("linked " + token); };
    link.restart ({}, { .linkSecondMs = 5, .linkTimeoutMs = 500 });

    ASSERT_TRUE (waitUntil ([&] { return ! heard.isEmpty(); }));
    EXPECT_EQ (heard.joinIntoString (", "), "expired");
    EXPECT_EQ (Credentials::token(), "");
}
TEST (RequestBounds, ASignInClosesWithoutWaitingForTheReadingOfALargeReply)
{
    // A reply within the budget that takes some hundred milliseconds to read, where closing the sign-in waits for its
    // thread.
    const auto largeReply = ScriptedPeer::reply ("428 Precondition Required", catalogueOf (35'000));

    const ScriptedPeer peer ({ { .reply = deviceReply }, { .reply = largeReply } });
    setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());

    auto link = std::make_unique<DeviceLink>();
    auto numHeard = 0;
    link->onError = [&] (const juce::String&) { ++numHeard; };
    link->restart ({}, { .linkSecondMs = 5 });

    // Once the reply has gone out whole, and a moment later has left the system's buffers, what is left of its reading
    // is most of the time that reading it takes, unless the stop ends the reading.
    ASSERT_TRUE (blockUntil ([&] { return peer.numAnswered() == 2; }));
    std::this_thread::sleep_for (20ms);
    const auto start = std::chrono::steady_clock::now();
    link.reset();
    const auto closing = std::chrono::steady_clock::now() - start;
    EXPECT_LT (closing, readingTimeOf (largeReply) / 2);
    deliverMessages();
    EXPECT_EQ (numHeard, 0);
}
} // namespace tavrel::test
