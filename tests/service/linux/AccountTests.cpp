/*
 * Exercises Account's requests against a service whose replies the tests control, checking what
 * callers are told, which notices are heard, which pages open and what the saved profile holds. A
 * test usually signs in, may plant a fault in the service, makes a request and then waits with
 * settle or waitUntil, because answers arrive later. The fixture's claim and fileUrl turn the
 * callback forms into plain return values. Its list of requests lets the tests of sign-out,
 * refusal and late replies put the same checks to four entry points.
 */
#include "service/linux/AccountTest.h"

namespace tavrel::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class AccountRequests : public AccountTest
{
protected:
    // Gathers answers in a vector rather than one variable, so that a callback run twice is caught
    // as well as one never run. With no answer, at(0) throws and ends the test instead of reading
    // past the end.
    Account::ClaimResult claim (const juce::String& vocalId)
    {
        std::vector<Account::ClaimResult> results;
        account->claim (vocalId, [&] (const auto& result) { results.push_back (result); });
        settle();
        EXPECT_EQ (results.size(), 1u);
        return results.at (0);
    }

    juce::String claimWord (const juce::String& vocalId) { return Account::claimStatusWord (claim (vocalId).status); }

    /** The address, or else the failure's word. */
    juce::String fileUrl (const juce::String& vocalId)
    {
        // Appending means that a second answer would lengthen the text, so an exact comparison by
        // the caller also proves that the callback ran once.
        juce::String outcome;
        account->fileUrl (vocalId, [&] (const auto& url, const auto& word) { outcome += url + word; });
        settle();
        return outcome;
    }

    /** Each of the four requests whose reply can change the account. */
    const std::vector<std::function<void()>> requests {
        [this] { account->refreshMe(); },
        [this] { account->claim ("a-minor", [this] (const auto&) { ++numAnswered; }); },
        [this] { account->fileUrl ("a-minor", [this] (const auto&, const auto&) { ++numAnswered; }); },
        [this] { account->openAccountPage(); },
    };

    // Counts answers to the two listed requests that take a callback, claim and fileUrl, so one
    // pass over the list adds 2, not 4.
    int numAnswered = 0;
};

TEST_F (AccountRequests, AClaimCostsOneCreditAndUnlocksTheFullFile)
{
    startSignedIn (2);
    EXPECT_EQ (fileUrl ("a-minor"), "not_owned");

    const auto result = claim ("a-minor");
    EXPECT_EQ (result.status, Account::ClaimStatus::ok);
    EXPECT_EQ (result.filename, "Amber.wav");
    EXPECT_GT (result.expiresIn, 0);
    EXPECT_EQ (browse (result.url).status, 200);
    EXPECT_THAT (heard, ElementsAre ("changed"));

    // A repeated claim is not charged: the first takes the balance from 2 to 1 and the second
    // leaves it there.
    EXPECT_EQ (claimWord ("a-minor"), "already_owned");
    EXPECT_EQ (browse (fileUrl ("a-minor")).body, service.findVocal ("a-minor")->full());
    EXPECT_EQ (account->getProfile(), (Account::Profile { .balance = 1, .owned = { "a-minor" } }));
    EXPECT_EQ (savedProfile(), account->getProfile());

    // The service takes the vocal back without telling the account. The refused file request is
    // what removes it from the saved list.
    service.setOwned ("a-minor", false);
    EXPECT_EQ (fileUrl ("a-minor"), "not_owned");
    EXPECT_THAT (savedProfile().value().owned, IsEmpty());
}

TEST_F (AccountRequests, EachFailureHasItsWord)
{
    startSignedIn (3);

    // Each row holds the HTTP status, then the word from claim, then the word from fileUrl. The
    // 200 row sets no body, and both calls still count it as a failure. The 403 row has to stay
    // last: it leaves the profile blocked, which the check at the top of the loop would reject in
    // a later row.
    const std::tuple<int, const char*, const char*> cases[] {
        { 200, "server", "server" },        { 402, "no_credits", "server" },
        { 404, "not_available", "server" }, { 426, "update_required", "update_required" },
        { 429, "slow_down", "server" },     { 500, "server", "server" },
        { 403, "blocked", "not_owned" },
    };

    for (const auto& [status, forClaim, forFile] : cases)
    {
        EXPECT_EQ (account->getProfile(), Account::Profile { .balance = 3 });
        // Used twice, once by the claim and once by the file request, so nothing is left over for
        // the next row.
        service.addFault (paths::vocal, { .status = status, .times = 2 });
        EXPECT_EQ (claimWord ("a-minor"), forClaim) << status;
        EXPECT_EQ (fileUrl ("a-minor"), forFile) << status;
    }

    EXPECT_TRUE (account->getProfile().blocked);

    // A refusal that states a balance corrects the saved one, here from 3 to 0.
    service.addFault (paths::vocal, { .status = 402, .body = R"({"balance": 0})", .times = 1 });
    claim ("a-minor");
    EXPECT_EQ (savedProfile().value().balance, 0);

    service.stop();
    EXPECT_EQ (claimWord ("a-minor"), "network");
    EXPECT_EQ (fileUrl ("a-minor"), "network");
    EXPECT_TRUE (account->isSignedIn());
}

TEST_F (AccountRequests, SignedOutNothingIsSent)
{
    // Signed out, claim and fileUrl still have to answer their callers, and the account page opens
    // at its plain address without asking the service for a hand-off.
    for (const auto& request : requests)
        request();

    EXPECT_EQ (numAnswered, 2);
    account->claim ("a-minor", nullptr);
    account->sendEvents ("used", { "a-minor" });
    account->openCreditsPage ("a-minor");

    EXPECT_EQ (claimWord ("a-minor"), "signed_out");
    EXPECT_EQ (fileUrl ("a-minor"), "signed_out");
    EXPECT_FALSE (account->isWaitingForCredits ("a-minor"));
    EXPECT_THAT (pages, ElementsAre (service.getBaseUrl() + "/account", service.getBaseUrl() + "/credits"));
    EXPECT_THAT (service.getRequests(), IsEmpty());
}

TEST_F (AccountRequests, A401SignsOut)
{
    for (const auto& request : requests)
    {
        // The request of the round before ended the sign-in, so each round needs a new one.
        startSignedIn (1);
        service.revokeToken (Credentials::token());
        request();
        settle();

        expectForgotten();
        EXPECT_THAT (heard, ElementsAre ("changed"));
    }

    EXPECT_EQ (numAnswered, 2);
    EXPECT_THAT (pages, ElementsAre (service.getBaseUrl() + "/account"));
}

TEST_F (AccountRequests, A401SparesTheTokenThatAnotherInstanceStoredSince)
{
    startSignedIn();
    service.revokeToken (Credentials::token());
    // Replaces the stored token behind the account's back. The refresh is then refused because of
    // the old token, so signing out must not erase a stored token that differs from the refused
    // one.
    Credentials::setToken ("newer");

    account->refreshMe();
    awaitState (State::signedOut);
    EXPECT_EQ (Credentials::token(), "newer");
}

TEST_F (AccountRequests, AReplyToAnEarlierSignInChangesNothing)
{
    for (const auto status : { 200, 401 })
    {
        for (const auto& request : requests)
        {
            startSignedIn();
            // One body carries the fields of several kinds of reply, so the same fault suits each
            // request in the list. A balance of 99 in the profile would show that the late reply
            // had been applied.
            service.addFault ("/api/plugin/v1/", { .status = status,
                                                   .body = R"({"balance": 99, "status": "ok", "url": "u"})",
                                                   .delivery = Delivery::stallBeforeHeaders,
                                                   .times = 1 });
            request();
            // The request has to be in flight before the sign-out, or its reply would not belong
            // to the earlier sign-in.
            awaitStalls (1);

            // With the old token revoked, the new sign-in's token is the first in the service's
            // list, which the comparison with getTokens()[0] relies on.
            service.revokeToken (Credentials::token());
            account->signOut();
            beginApprovedSignIn();
            awaitState (State::signedIn);

            service.releaseStalls();
            settle();
            settle();

            EXPECT_TRUE (account->isSignedIn());
            EXPECT_EQ (account->getProfile(), Account::Profile());
            EXPECT_EQ (savedProfile(), Account::Profile()) << "the new sign-in has fetched its own";
            EXPECT_EQ (Credentials::token(), service.getTokens()[0]);
            relaunch();
            service.revokeToken (Credentials::token());
        }
    }

    // Two statuses times two requests with callbacks make 4: a late reply is kept from the profile
    // but not from its caller. The account page likewise opens once for each status.
    EXPECT_EQ (numAnswered, 4);
    EXPECT_EQ (std::ranges::count (pages, service.getBaseUrl() + "/account"), 2);
}

TEST_F (AccountRequests, AReplyToAnAccountThatIsGoneOnlyAnswersItsCaller)
{
    startSignedIn();
    service.addFault ("/api/", { .status = 401, .delivery = Delivery::stallBeforeHeaders });

    for (const auto& request : requests)
        request();

    awaitStalls (4);
    // The account goes while four replies are pending. The callbacks capture the fixture, which
    // outlives it, so they can still run; the 401s must no longer touch the stored token or the
    // saved profile.
    account.reset();
    service.releaseStalls();
    settle();

    EXPECT_EQ (numAnswered, 2);
    EXPECT_THAT (pages, IsEmpty());
    EXPECT_NE (Credentials::token(), "");
    EXPECT_TRUE (accountJson.exists());
}

TEST_F (AccountRequests, OneRefreshRunsAtATimeAndAFailedOneKeepsTheProfile)
{
    startSignedIn (2);
    service.buyCredits (1);
    // Two ways to fail, one for each pass of the loop: an error status with a plausible balance,
    // and a success whose balance is a string. Neither may replace the 2.
    service.addFault (paths::me, { .status = 500, .body = R"({"balance": 9})", .times = 1 });
    service.addFault (paths::me, { .body = R"({"balance": "9"})", .times = 1 });

    for (int i = 0; i < 2; ++i)
    {
        account->refreshMe();
        account->refreshMe();
        settle();
        EXPECT_EQ (account->getProfile().balance, 2);
    }

    // Four calls make two requests, because a refresh asked for while another is running sends
    // nothing.
    EXPECT_EQ (service.getRequests (paths::me).size(), 2u);
    EXPECT_THAT (heard, ElementsAre ("changed"));

    account->setTiming ({ .refreshMs = 5 });
    EXPECT_TRUE (waitUntil ([&] { return account->getProfile().balance == 3; }));
}

TEST_F (AccountRequests, ADrippingRefreshHoldsUpTheNextOnlyForTheLimit)
{
    startSignedIn (2);
    service.buyCredits (1);
    // The padding makes the body slow to drip. A balance of 9 would mean that it was read to its
    // end, while 3 can only come from a later refresh.
    const auto slowBody = (juce::String::repeatedString (" ", 200) + R"({"balance": 9})").toStdString();
    service.addFault (paths::me, { .body = slowBody, .delivery = Delivery::drip, .times = 1 });

    // Refreshes are the only requests here, so every one is a GET.
    account->transport =
        [] (const juce::String& method, const juce::String& path, const juce::var&, const juce::String& token)
    { return Api::request (method, path, {}, token, {}, {}, std::chrono::milliseconds (300)); };

    account->setTiming ({ .refreshMs = 5 });
    EXPECT_TRUE (waitUntil ([&] { return account->getProfile().balance == 3; }));
}

TEST_F (AccountRequests, CreditsBoughtInTheBrowserArriveForTheirVocal)
{
    startSignedIn (2);
    account->setTiming ({ .purchasePollMs = 5 });

    account->openCreditsPage ("a-minor");
    ASSERT_TRUE (waitUntil ([&] { return ! pages.empty() && service.getRequests (paths::me).size() >= 3; }));
    EXPECT_EQ (service.getRequests (paths::handoff).at (0).body, R"({"to": "/credits"})");
    EXPECT_TRUE (pages[0].contains ("/handoff?ticket="));
    EXPECT_TRUE (account->isWaitingForCredits ("a-minor"));
    EXPECT_FALSE (account->isWaitingForCredits ("c-major"));

    submitForm (service.getBaseUrl() + "/credits", { { "credits", "10" } });
    // The wait ends once the purchase shows in the balance, 2 + 10 = 12, and the vocal's id is
    // then heard exactly once.
    ASSERT_TRUE (waitUntil ([&] { return account->getCreditsFor().isEmpty(); }));
    settle();

    EXPECT_EQ (account->getProfile().balance, 12);
    EXPECT_EQ (heard.back(), "a-minor");
    EXPECT_EQ (std::ranges::count (heard, "a-minor"), 1);
    // An empty id must not match the empty getCreditsFor that means no purchase is awaited.
    EXPECT_FALSE (account->isWaitingForCredits (""));
}

TEST_F (AccountRequests, APurchaseIsNotAwaitedForEver)
{
    startSignedIn();
    // With a time-out of 0 the wait is over before the first poll, so the profile is never
    // requested.
    account->setTiming ({ .purchasePollMs = 5, .purchaseTimeoutMs = 0 });

    account->openCreditsPage ("");
    EXPECT_THAT (heard, IsEmpty());

    account->openCreditsPage ("a-minor");
    ASSERT_TRUE (waitUntil ([&] { return account->getCreditsFor().isEmpty(); }));
    settle();

    EXPECT_THAT (heard, ElementsAre ("changed", "changed"));
    EXPECT_THAT (service.getRequests (paths::me), IsEmpty());
}

TEST_F (AccountRequests, AHandOffThatIsNoWebPageOpensThePlainOne)
{
    startSignedIn();

    // The first address is not a web page and the second comes with an error status, so both must
    // be ignored in favour of the plain page.
    for (const auto& fault : { standin::Fault { .body = R"({"url": "file:///etc/passwd"})" },
                               standin::Fault { .status = 500, .body = R"({"url": "https://else.example"})" } })
    {
        service.addFault (paths::handoff, fault);
        account->openAccountPage();
        settle();
        service.clearFaults();
    }

    EXPECT_EQ (pages, std::vector (2, service.getBaseUrl() + "/account"));
}

TEST_F (AccountRequests, EventsGoOutTogetherWithOneTime)
{
    startSignedIn();
    const auto before = juce::Time::getCurrentTime();

    // An empty list sends nothing, which the count of one request below confirms.
    account->sendEvents ("used", {});
    account->sendEvents ("used", { "d-major", "a-minor" });
    settle();

    const auto at = service.getEvents().at (0).at;
    EXPECT_GE (juce::Time::fromISO8601 (at), before);
    ASSERT_EQ (service.getRequests().size(), 1u);
    EXPECT_EQ (service.getRequests()[0].body, R"({"events": [{"kind": "used", "vocal_id": "d-major", "at": ")" + at
                                                  + R"("}, {"kind": "used", "vocal_id": "a-minor", "at": ")" + at
                                                  + R"("}]})");
}
} // namespace
} // namespace tavrel::test
