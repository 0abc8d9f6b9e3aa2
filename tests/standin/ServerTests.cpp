#include "platform/Json.h"
#include "platform/Values.h"
#include "support/Sandbox.h"
#include "support/Wait.h"
#include "support/linux/StandIn.h"

#include <gmock/gmock.h>

#include <future>

namespace tavrel::test
{
namespace
{
using namespace std::chrono_literals;
using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct JsonReply
{
    // Gives a value as text, so a balance of 0 reads "0" and a missing key reads as an empty
    // string. Lists and checks of type have to use json itself.
    juce::String operator[] (const char* key) const { return json[key].toString(); }

    int status;
    juce::var json;
};

class StandInServer : public testing::Test
{
protected:
    juce::String at (const juce::String& path) const { return server.getBaseUrl() + path; }

    JsonReply call (const char* method, const juce::String& path, const juce::String& token, const std::string& body)
    {
        Headers headers;
        // Without a token the header is left out altogether, which is how a computer that is not
        // linked asks.
        if (token.isNotEmpty())
            headers["Authorization"] = "Bearer " + token.toStdString();

        const auto reply = sendRequest (method, at (path), headers, body);
        return { reply.status, parseJson (reply.body) };
    }

    JsonReply get (const juce::String& path, const juce::String& token = {}) { return call ("GET", path, token, {}); }

    JsonReply post (const juce::String& path, const juce::String& token = {}, const juce::var& body = jsonObject())
    {
        return call ("POST", path, token, toJsonLine (body).toStdString());
    }

    // The computer's name is also its fingerprint, so two polls with the same name come from the
    // same computer.
    JsonReply poll (const JsonReply& codes, const juce::String& computer = "Studio")
    {
        return post (
            paths::token, {},
            jsonObject (
                { { "device_code", codes["device_code"] }, { "name", computer }, { "fingerprint", computer } }));
    }

    // Goes through the whole link: codes, approval, then the poll that collects the token. The
    // reply may still be a refusal, which the limit on computers relies on.
    JsonReply signIn (const juce::String& computer)
    {
        const auto codes = post (paths::device);
        EXPECT_TRUE (server.approve (codes["user_code"]));
        return poll (codes, computer);
    }

    JsonReply changesSince (const juce::String& version)
    {
        // The version is escaped because it may hold characters that an address can't, such as the
        // space in "from elsewhere".
        return get (paths::catalog + ("?since=" + juce::URL::addEscapeChars (version, true)));
    }

    static juce::String vocal (const juce::String& rest) { return paths::vocal + rest; }

    // Takes both kinds of list that the server sends: plain ids, as in owned and deleted, and
    // objects with an id, as in vocals.
    static std::vector<juce::String> idsIn (const juce::var& list)
    {
        std::vector<juce::String> ids;
        for (const auto& element : elementsOf (list))
            ids.push_back (element.isString() ? element.toString() : element["id"].toString());

        return ids;
    }

    StandIn server;
};

TEST_F (StandInServer, ACodeGivesOneTokenAfterConnectAndNoneOnceItHasExpired)
{
    const auto codes = post (paths::device);
    EXPECT_EQ (poll (codes).status, 428);
    EXPECT_THAT (browse (codes["verification_url_complete"]).body, HasSubstr (codes["user_code"].toStdString()));
    // A wrong code is refused without harm to the pending one, which still answers 428 and can be
    // approved afterwards.
    EXPECT_EQ (submitForm (at ("/connect"), { { "code", "BBB-WRONG" } }).status, 404);
    EXPECT_EQ (poll (codes).status, 428);

    EXPECT_EQ (submitForm (at ("/connect"), { { "code", codes["user_code"].toStdString() } }).status, 200);
    const auto linked = poll (codes);
    EXPECT_EQ (linked["balance"], "0");
    EXPECT_EQ (get (paths::me, linked["token"]).status, 200);
    // The token was handed out by the poll before, so the same code is now spent.
    EXPECT_EQ (poll (codes).status, 410);

    // A code that nobody approved in ten minutes can be neither approved nor polled any more.
    const auto late = post (paths::device);
    server.advanceClock (10min);
    EXPECT_FALSE (server.approve (late["user_code"]));
    EXPECT_EQ (poll (late).status, 410);
}

TEST_F (StandInServer, AFourthComputerMustWaitForAPlace)
{
    const auto first = signIn ("one");
    signIn ("two");
    signIn ("three");
    // The same computer signs in again and takes no fourth place, since its fingerprint is known.
    EXPECT_EQ (signIn ("three").status, 200);

    const auto refused = signIn ("four");
    EXPECT_EQ (refused.status, 409);
    EXPECT_EQ (refused["error"], "device_limit");
    EXPECT_EQ (refused.json["devices"].size(), 3);

    // Removing a computer has two effects: its token stops working and its place is free for the
    // fourth.
    EXPECT_EQ (submitForm (at ("/account/remove"), { { "device", first["install_id"].toStdString() } }).status, 200);
    EXPECT_EQ (get (paths::me, first["token"]).status, 401);
    EXPECT_EQ (signIn ("four").status, 200);
}

TEST_F (StandInServer, TheAccountIsClosedWithoutAValidToken)
{
    const auto revoked = server.issueToken();
    server.revokeToken (revoked);
    // The account has a valid token and a credit, so the refusals below are due to the token sent,
    // and a claim that slipped through would show in the balance.
    server.issueToken();
    server.buyCredits (1);

    for (const auto& token : { juce::String(), juce::String ("made-up"), revoked })
        for (const auto& reply :
             { get (paths::me, token), get (vocal ("a-minor/file"), token), post (vocal ("a-minor/claim"), token),
               post (paths::events, token), post (paths::handoff, token) })
            EXPECT_EQ (reply.status, 401);

    EXPECT_EQ (server.getBalance(), 1);
}

TEST_F (StandInServer, AClaimCostsOneCreditOnce)
{
    const auto token = server.issueToken();
    const auto claim = [&] (const juce::String& id) { return post (vocal (id + "/claim"), token); };

    // Nothing has been bought yet, so the claim fails for want of credit.
    EXPECT_EQ (claim ("a-minor").status, 402);
    EXPECT_EQ (submitForm (at ("/credits"), { { "credits", "1000" } }).status, 400);
    EXPECT_THAT (submitForm (at ("/credits"), { { "credits", "10" } }).body, HasSubstr ("You have <b>10 credits"));

    EXPECT_EQ (claim ("a-minor")["status"], "ok");
    EXPECT_EQ (claim ("a-minor")["status"], "already_owned");
    EXPECT_EQ (claim ("unknown").status, 404);
    server.setBlocked (true);
    EXPECT_EQ (claim ("c-major").status, 403);

    // Ten credits less one for a-minor leave 9. The repeated claim, the unknown id and the claim
    // while blocked cost nothing.
    const auto profile = get (paths::me, token);
    EXPECT_EQ (profile["balance"], "9");
    EXPECT_THAT (idsIn (profile.json["owned"]), ElementsAre ("a-minor"));
}

TEST_F (StandInServer, AFullFileGoesOnlyToItsOwnerAndAPreviewToAnyone)
{
    // Each odd character in the id has a meaning in addresses: a bare slash would split the path,
    // and a plus may be read as a space. They become %20, %2F and %2B.
    const auto odd = steadyVocal ("a b/c+d", {});
    const juce::String escapedId = "a%20b%2Fc%2Bd";
    server.putVocal (odd);
    const auto token = server.issueToken();

    EXPECT_TRUE (browse (get (vocal (escapedId + "/preview"))["url"]).body == odd.preview());
    EXPECT_EQ (get (vocal (escapedId + "/file"), token).status, 403);

    server.setOwned (odd.id, true);
    // The account owns c-major too, so the swapped address further down is refused because the
    // link was made for another file, not for lack of ownership.
    server.setOwned ("c-major", true);
    const auto url = get (vocal (escapedId + "/file"), token)["url"];
    EXPECT_TRUE (browse (url).body == odd.full());
    // The part after the question mark is what grants access, so the bare path is refused.
    EXPECT_EQ (browse (url.upToFirstOccurrenceOf ("?", false, false)).status, 403);
    EXPECT_EQ (browse (url.replace (escapedId, "c-major")).status, 403);

    // A link is good for less than five minutes, even for the owner.
    server.advanceClock (5min);
    EXPECT_EQ (browse (url).status, 403);
}

TEST_F (StandInServer, SinceGivesOnlyWhatChanged)
{
    const auto all = get (paths::catalog);
    EXPECT_THAT (idsIn (all.json["vocals"]), ElementsAre ("a-minor", "c-major", "d-major"));
    EXPECT_THAT (idsIn (changesSince (all["catalog_version"]).json["vocals"]), IsEmpty());
    // A second server with the same catalogue gives the same version, so the version must not
    // depend on the run or the start time.
    EXPECT_EQ (Server (steadyCatalogue()).getCatalogVersion(), all["catalog_version"]) << "in another run";

    // The vocal is put back unchanged, yet it has to count as changed: its time moves forward and
    // it appears in the next list.
    const auto before = *server.findVocal ("c-major");
    server.putVocal (before);
    server.deleteVocal ("d-major");
    EXPECT_GT (server.findVocal ("c-major")->updatedAt, before.updatedAt);

    const auto changes = changesSince (all["catalog_version"]);
    EXPECT_THAT (idsIn (changes.json["vocals"]), ElementsAre ("c-major"));
    EXPECT_THAT (idsIn (changes.json["deleted"]), ElementsAre ("d-major"));
    // Asked from the newer version, the server does not report the same deletion again.
    EXPECT_THAT (idsIn (changesSince (changes["catalog_version"]).json["deleted"]), IsEmpty());
    // A version that the server doesn't know brings the whole catalogue, which by now lacks
    // d-major.
    EXPECT_THAT (idsIn (changesSince ("from elsewhere").json["vocals"]), ElementsAre ("a-minor", "c-major"));
}

TEST_F (StandInServer, AnUnsupportedVersionIsTurnedAwayAndSpendsNothing)
{
    const auto token = server.issueToken();
    server.buyCredits (1);
    server.setSupported (false);
    server.setLatestVersion ("2.1.0");

    // The type is compared as well, so a 0, a text or a missing field does not pass for false.
    EXPECT_TRUE (get (paths::version).json["supported"].equalsWithSameType (false));
    EXPECT_EQ (get (paths::version)["latest"], "2.1.0");

    // The version route above still answers, but the catalogue and the vocal routes turn the
    // client away, even with a valid token and a credit to spend.
    for (const auto& reply : { get (paths::catalog), get (vocal ("a-minor/preview")),
                               get (vocal ("a-minor/file"), token), post (vocal ("a-minor/claim"), token) })
        EXPECT_EQ (reply.status, 426);

    EXPECT_EQ (server.getBalance(), 1);
}

TEST_F (StandInServer, AHandOffWorksOnceAndStaysOnTheSite)
{
    const auto token = server.issueToken();
    const auto url = post (paths::handoff, token, jsonObject ({ { "to", "/credits" } }))["url"];

    EXPECT_THAT (browse (url).body, HasSubstr ("Get credits"));
    // The first visit used up the link.
    EXPECT_EQ (browse (url).status, 410);
    // The target starts with a slash like a path on the site, but a browser reads two slashes as
    // the start of another host.
    EXPECT_EQ (post (paths::handoff, token, jsonObject ({ { "to", "//elsewhere.example" } })).status, 400);
}

TEST_F (StandInServer, PagesEscapeWhatTheyEcho)
{
    // The computer's name is shown on the account page, so markup in it must come out as text. The
    // other pages echo a code or a path, where %27%3E%3Cscript%3E stands for the same characters.
    signIn ("'><script>");

    for (const auto& page :
         { browse (at ("/account")), browse (at ("/connect?code=%27%3E%3Cscript%3E")),
           browse (at ("/%27%3E%3Cscript%3E")), submitForm (at ("/connect"), { { "code", "'><script>" } }) })
    {
        EXPECT_THAT (page.body, HasSubstr ("&#39;&gt;&lt;script&gt;"));
        EXPECT_THAT (page.body, Not (HasSubstr ("<script>")));
    }
}

TEST_F (StandInServer, CountedFaultsPlayInOrderAndEveryRequestIsRecorded)
{
    const auto token = server.issueToken();
    const std::string body = R"({"events":[{"kind":"used","vocal_id":"a-minor","at":"noon"}]})";
    const auto send = [&]
    {
        return sendRequest ("POST", at ("/api/plugin/v1/events?a=%2F"),
                            { { "Authorization", "Bearer " + token.toStdString() } }, body);
    };

    server.addFault (paths::events, { .status = 429, .headers = { { "Retry-After", "7" } }, .times = 1 });
    server.addFault (paths::events, { .body = "garbled", .times = 1 });
    server.addFault (paths::events, { .delivery = Fault::Delivery::cutBody, .times = 1 });

    // A request to another path does not use up a fault meant for events.
    EXPECT_EQ (get (paths::version).status, 200);
    EXPECT_EQ (send().headers["Retry-After"], "7");
    // The 429 turned the request away before its event was taken in.
    EXPECT_THAT (server.getEvents(), IsEmpty());
    EXPECT_EQ (send().body, "garbled");
    EXPECT_EQ (send().status, 0);
    EXPECT_EQ (send().status, 200);

    // Four requests leave three events: the 429 took none, while the garbled and the cut reply hid
    // requests that the server had carried out. A client that sends again after such a reply sends
    // an event twice.
    ASSERT_EQ (server.getEvents().size(), 3u);
    EXPECT_EQ (server.getEvents().back().vocalId, "a-minor");

    const auto requests = server.getRequests (paths::events);
    ASSERT_EQ (requests.size(), 4u);
    // The record keeps the target as it was sent, with %2F still escaped, and finds headers
    // whatever their case.
    EXPECT_EQ (requests[0].target, "/api/plugin/v1/events?a=%2F");
    EXPECT_EQ (requests[0].headers["authorization"], "Bearer " + token);
    EXPECT_EQ (requests[0].body.toStdString(), body);
}

TEST_F (StandInServer, AStallEndsWholeOnReleaseAndCutOnStop)
{
    // The address is taken once, so it must stay valid when the server stops and starts again in
    // the loop.
    const auto url = at (paths::version);

    for (const auto delivery : { Fault::Delivery::stallBeforeHeaders, Fault::Delivery::stallInBody })
    {
        for (const auto stopping : { false, true })
        {
            server.addFault (paths::version, { .delivery = delivery, .times = 1 });
            auto reply = std::async (std::launch::async, browse, url);
            ASSERT_TRUE (blockUntil ([&] { return server.getNumStalled() == 1; }));
            // The fault was for one request, and a stalled connection must not keep the server
            // from answering others.
            EXPECT_EQ (browse (url).status, 200);

            if (stopping)
            {
                server.stop();
                EXPECT_EQ (browse (url).status, 0);
                ASSERT_TRUE (server.start());
            }
            else
            {
                server.releaseStalls();
            }

            // A release lets the stalled reply finish as a normal 200. Stopping cuts it off, which
            // the client sees as status 0, also when the headers had already gone out.
            EXPECT_EQ (reply.get().status, stopping ? 0 : 200);
        }
    }
}
} // namespace
} // namespace tavrel::test
