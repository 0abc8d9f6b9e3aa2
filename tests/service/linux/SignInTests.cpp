#include "service/Fingerprint.h"
#include "service/linux/AccountTest.h"

namespace tavrel::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class SignIn : public AccountTest
{
protected:
    // Runs one attempt to its end and gives its error word. The check right after signIn needs the
    // last attempt's error to be cleared at once, which matters where one test fails several times
    // in a row.
    juce::String failureOfSignIn()
    {
        account->signIn();
        EXPECT_EQ (account->getLastError(), "");
        awaitState (State::signedOut);
        return account->getLastError();
    }

    // Counts the token requests on the server's whole record, so polls of an earlier attempt count
    // too unless the record is cleared.
    void awaitPolls (size_t count)
    {
        ASSERT_TRUE (waitUntil ([&] { return service.getRequests (paths::token).size() >= count; }));
    }

    /** Leaves the link's report of success waiting in the message queue. */
    void succeedUnheard()
    {
        beginApprovedSignIn();
        ASSERT_TRUE (blockUntil ([] { return Credentials::token().isNotEmpty(); }));
    }
};

TEST_F (SignIn, PollsThroughSetbacksUntilApprovedAndSurvivesARestart)
{
    // Output is captured for the whole test, so that the last check can show that nothing was
    // printed, the token included.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();

    service.buyCredits (4);
    service.setOwned ("c-major", true);

    for (const auto status : { 429, 503, 204 })
        service.addFault (paths::token, { .status = status, .times = 1 });

    // An approval whose body broke off is no reply, and no refusal either.
    service.addFault (paths::token, { .status = 200,
                                      .body = R"({"token": "cut", "install_id": "cut"})",
                                      .delivery = Delivery::cutBody,
                                      .times = 1 });

    account->signIn();
    // Four polls meet the faults above, so six show that polling also goes on through the server's
    // own answers that the code is not yet approved.
    awaitPolls (6);
    deliverMessages();

    const auto code = account->getLink().getUserCode();
    EXPECT_EQ (account->getState(), State::linking);
    EXPECT_THAT (pages, ElementsAre (service.getBaseUrl() + "/connect?code=" + code));
    EXPECT_THAT (pages, ElementsAre (account->getLink().getVerificationUrl()));

    submitForm (service.getBaseUrl() + "/connect", { { "code", code.toStdString() } });
    awaitState (State::signedIn);
    EXPECT_EQ (account->getProfile().balance, 4);
    settle();

    const auto token = service.getTokens()[0];
    const Account::Profile expected { .balance = 4, .owned = { "c-major" } };
    EXPECT_EQ (Credentials::token(), token);
    EXPECT_EQ (account->getProfile(), expected);

    // Only the profile request may carry the token, and only in its header. An address or a body
    // with the token in it fails here.
    for (const auto& request : service.getRequests())
    {
        EXPECT_EQ (request.headers["Authorization"], request.target == paths::me ? "Bearer " + token : "");
        EXPECT_FALSE ((request.target + request.body).contains (token));
    }

    // With the server gone before the relaunch, the profile can only come from what was stored on
    // disk.
    service.stop();
    relaunch();
    account->loadFromCredentials();
    awaitState (State::signedIn);
    settle();
    EXPECT_TRUE (account->isSignedIn());
    EXPECT_EQ (account->getProfile(), expected);

    // Neither file may hold the token as readable text.
    for (const auto& file : { accountJson, Credentials::path() })
        EXPECT_FALSE (file.loadFileAsString().contains (token));

    EXPECT_EQ (testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr(), "");
}

TEST_F (SignIn, NamesThisComputerAndFallsBackOnThePlainPage)
{
    // The empty complete link has to count as missing, so that the plain one is opened. The server
    // did not issue the code "d", so the attempt then ends as expired.
    service.addFault (paths::device, { .status = 201, .body = R"({"device_code": "d", "user_code": "u",
        "verification_url_complete": "", "verification_url": "https://plain.example"})" });

    EXPECT_EQ (failureOfSignIn(), "expired");
    EXPECT_THAT (pages, ElementsAre ("https://plain.example"));

    // The bodies are compared as text, so even a new order of fields or other spacing fails here.
    // The same label is sent under two keys.
    const auto label = Api::deviceLabel().quoted();
    EXPECT_EQ (service.getRequests (paths::device).at (0).body, "{}");
    EXPECT_EQ (service.getRequests (paths::token).at (0).body,
               R"({"device_code": "d", "name": )" + label + R"(, "label": )" + label
                   + R"(, "os": "win", "plugin_version": "1.0.0", "fingerprint": )" + deviceFingerprint().quoted()
                   + "}");
}

TEST_F (SignIn, OpensNothingButAWebPage)
{
    service.addFault (paths::device,
                      { .body = R"({"device_code": "d", "user_code": "u", "verification_url": "/usr/bin/xterm"})" });

    failureOfSignIn();
    // The code shows that the reply was accepted, so no page opened because of the link itself and
    // not because the reply was thrown away.
    EXPECT_EQ (account->getLink().getUserCode(), "u");
    EXPECT_THAT (pages, IsEmpty());
}

TEST_F (SignIn, EachFailureHasItsWord)
{
    // The status counts before the body: a 500 with good codes and a 403 with a token both fail. A
    // 200 without a token is a refusal, and a 409 gives its own word only if the body names one.
    const std::tuple<const char*, standin::Fault, const char*> cases[] {
        { paths::device, { .status = 500, .body = R"({"device_code": "d", "user_code": "u"})" }, "network" },
        { paths::device, { .body = R"({"device_code": "d"})" }, "network" },
        { paths::device, { .delivery = Delivery::cutBody }, "network" },
        { paths::token, { .status = 410 }, "expired" },
        { paths::token, { .status = 200 }, "rejected" },
        { paths::token, { .status = 403, .body = R"({"token": "t"})" }, "rejected" },
        { paths::token, { .status = 409 }, "rejected" },
        { paths::token, { .status = 409, .body = R"({"error": "device_limit"})" }, "device_limit" },
    };

    for (const auto& [path, fault, word] : cases)
    {
        service.addFault (path, fault);
        EXPECT_EQ (failureOfSignIn(), word) << path << " " << fault.status.value_or (0);
        // These faults have no count and would otherwise carry over into the next case.
        service.clearFaults();
    }

    EXPECT_EQ (toJsonLine (account->getDevices()), "[]");
    EXPECT_FALSE (Credentials::path().exists());

    // A directory now stands where the credentials file belongs, so the token arrives but can't be
    // stored.
    Credentials::path().createDirectory();
    service.addFault (paths::token, { .status = 200, .body = R"({"token": "t"})" });
    EXPECT_EQ (failureOfSignIn(), "storage");

    service.stop();
    EXPECT_EQ (failureOfSignIn(), "network");
}

TEST_F (SignIn, AFourthComputerIsToldOfTheOtherThree)
{
    // Three tokens fill the account's places, so the sign-in below is refused even though its code
    // was approved.
    for (const auto* name : { "Studio", "Laptop", "Attic" })
        service.issueToken (name);

    beginApprovedSignIn();
    awaitState (State::signedOut);

    EXPECT_EQ (account->getLastError(), "device_limit");
    ASSERT_EQ (account->getDevices().size(), 3);
    EXPECT_EQ (account->getDevices()[2]["name"].toString(), "Attic");
}

// A slow machine can only lower these counts.
TEST_F (SignIn, NeverPollsFasterThanAskedAndGivesUpInTheEnd)
{
    // A link second lasts 10 ms here, so the whole attempt of 400 ms spans 40 of them.
    account->setTiming ({ .linkSecondMs = 10, .linkTimeoutMs = 400 });

    const auto pollsUntilExpiry = [this] (const std::string& interval)
    {
        // Drops the polls of earlier calls, so that the size returned below belongs to this
        // attempt alone.
        service.clearRequests();
        service.addFault (paths::device, { .body = R"({"device_code": "d", "user_code": "u")" + interval + "}" });
        service.addFault (paths::token, { .status = 428 });
        EXPECT_EQ (failureOfSignIn(), "expired");
        service.clearFaults();
        return service.getRequests (paths::token).size();
    };

    // An interval of 15 is 150 ms, which leaves room for polls at about 0, 150 and 300 ms, so
    // three at most. Twenty-one allows one every 20 ms, so an interval of 0 must not mean polling
    // without a pause. The huge interval must not overflow into a short one.
    EXPECT_LE (pollsUntilExpiry (R"(, "interval": 0)"), 21u);
    EXPECT_LE (pollsUntilExpiry (R"(, "interval": 15)"), 3u);
    EXPECT_LE (pollsUntilExpiry (R"(, "interval": 1e99)"), 1u);

    // These are queued ahead of the lasting 428 that pollsUntilExpiry adds, so the first two polls
    // meet them. The first asks for a pause of 150 ms in this timing.
    for (const auto* seconds : { "15", "3" })
        service.addFault (paths::token, { .status = 429, .headers = { { "Retry-After", seconds } }, .times = 1 });

    EXPECT_LE (pollsUntilExpiry (""), 4u);
}

TEST_F (SignIn, EndsByItsDeadlineWhileAPollDrips)
{
    account->setTiming ({ .linkSecondMs = 5, .linkTimeoutMs = 300 });
    const auto slowBody = (juce::String::repeatedString (" ", 200) + "{}").toStdString();
    service.addFault (paths::token, { .status = 428, .body = slowBody, .delivery = Delivery::drip });

    // The poll's limit shrinks to what is left of the attempt, so a drip, which falls below the floor within that
    // limit, ends with it. A poll that keeps up the pace is ended by the attempt's deadline.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ (failureOfSignIn(), "expired");
    // Half the usual limit of a request tells the attempt's own end from a poll that ran to its
    // full time.
    EXPECT_LT (std::chrono::steady_clock::now() - start, Api::requestLimit / 2);
    // A single poll shows that the drip was still going when the attempt ended, rather than cut
    // short and tried again.
    EXPECT_EQ (service.getRequests (paths::token).size(), 1u);
}

TEST_F (SignIn, CancellingEndsARequestThatIsUnderWay)
{
    // An attempt can be cancelled while it asks for a code or while it polls, and each stage has
    // its own request to end.
    for (const auto* path : { paths::device, paths::token })
    {
        service.addFault (path, { .delivery = Delivery::stallBeforeHeaders, .times = 1 });
        account->signIn();
        awaitStalls (1);

        // Left alone, the request would last for 15 seconds.
        const auto start = std::chrono::steady_clock::now();
        account->cancelSignIn();
        EXPECT_LT (std::chrono::steady_clock::now() - start, std::chrono::seconds (10));

        // The stalled reply is let go so that the next round counts only its own stall. Messages
        // delivered after that must bring neither an error nor another state.
        service.releaseStalls();
        deliverMessages();
        EXPECT_EQ (account->getState(), State::signedOut);
        EXPECT_EQ (account->getLastError(), "");
    }
}

TEST_F (SignIn, WhatAnAbandonedAttemptHadPostedIsDropped)
{
    service.addFault (paths::token, { .status = 410, .times = 1 });
    account->signIn();
    // The refusal is now on its way but has not been delivered, so the second signIn has to make
    // the account ignore it.
    ASSERT_TRUE (blockUntil ([&] { return ! service.getRequests (paths::token).empty(); }));

    account->signIn();
    // One of the three polls is the first attempt's, so the second has polled at least twice and
    // was not ended by the old 410.
    awaitPolls (3);
    deliverMessages();

    EXPECT_EQ (account->getState(), State::linking);
    EXPECT_EQ (account->getLastError(), "");
    // Only the second attempt's page was opened; the first one's was dropped along with its error.
    EXPECT_THAT (pages, ElementsAre (account->getLink().getVerificationUrl()));
}

TEST_F (SignIn, ASuccessAtTheLastMomentAgreesWithTheStoredToken)
{
    // The token is stored before the account hears of it. A cancellation at that point must leave
    // the account signed in, or its state would contradict the disk.
    succeedUnheard();
    account->cancelSignIn();
    deliverMessages();
    EXPECT_TRUE (account->isSignedIn());
    account->signOut();

    // Signing out in the same gap wins: the waiting success must not bring the account back.
    succeedUnheard();
    account->signOut();
    settle();
    expectForgotten();

    // The report outlives its account here, and delivering it must reach no listener.
    succeedUnheard();
    account.reset();
    heard.clear();
    deliverMessages();
    EXPECT_THAT (heard, IsEmpty());
}

TEST_F (SignIn, TheStartUpLoadLeavesANewerSignInOrSignOutAlone)
{
    Credentials::setToken (service.issueToken());

    // The load's result comes in after signIn has begun, and must not turn linking into signedIn.
    account->loadFromCredentials();
    account->signIn();
    settle();
    EXPECT_EQ (account->getState(), State::linking);

    // The stored token was not touched by the attempt, so cancelling goes back to it.
    account->cancelSignIn();
    EXPECT_TRUE (account->isSignedIn());

    relaunch();
    account->loadFromCredentials();
    // The load is done but its result is undelivered, so signOut comes between the two and has to
    // win.
    finishJobs();
    account->signOut();
    deliverMessages();
    expectForgotten();
}
} // namespace
} // namespace tavrel::test
