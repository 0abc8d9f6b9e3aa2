#include "service/Api.h"

#include "platform/Json.h"
#include "platform/Product.h"
#include "service/Tasks.h"
#include "service/linux/RawPeer.h"
#include "support/JsonDocuments.h"
#include "support/Sandbox.h"
#include "support/Wait.h"
#include "support/linux/StandIn.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <thread>

namespace tavrel::test
{
namespace
{
namespace paths = standin::paths;
using Delivery = standin::Fault::Delivery;

// Long enough that a test using it cannot pass merely because the time-out ran out.
constexpr int longTimeoutMs = 120'000;
constexpr auto emptyReply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";

class ApiOnTheWire : public testing::Test
{
protected:
    // The spaces and trailing slashes around the address have to be trimmed, or the request lines
    // expected below would begin with a doubled slash.
    ApiOnTheWire() { setEnvironmentVariable ("TAVREL_API_BASE", " " + peer.getUrl() + "// "); }

    // The peer has to be ready before the action runs, because the action blocks until it has its
    // reply. Only then is the recorded request collected.
    std::string sentBy (const std::function<void()>& action)
    {
        auto request = peer.answer (emptyReply);
        action();
        return request.get();
    }

    Api::Response readingOf (const std::string& reply, const std::string& endlessFiller = {})
    {
        const auto request = peer.answer (reply, endlessFiller);
        return Api::get ("/");
    }

    // Declared before the two strings, since members are initialised in order and both are built
    // from the peer's host.
    RawPeer peer;
    const std::string agent = "Host: " + peer.getHost().toStdString() + "\r\nUser-Agent: Tavrel/1.0.0 (win)\r\n";
    const std::string common =
        agent + "Accept: application/json\r\nX-Tavrel-Version: 1.0.0\r\nX-Tavrel-Platform: win\r\n";
};

TEST_F (ApiOnTheWire, AGetHasTheFixedHeadersAndNoBody)
{
    // The path gains its missing leading slash, and the JSON passed along with a GET is dropped.
    EXPECT_EQ (sentBy (
                   [] {
                       Api::call ("GET", "api/me", jsonObject ({ { "ignored", 1 } }), {});
                   }),
               "GET /api/me HTTP/1.1\r\n" + common + "\r\n");
}

TEST_F (ApiOnTheWire, EveryOtherCallIsAPostOfJson)
{
    const auto head = "POST /x HTTP/1.1\r\n" + common + "Content-Type: application/json\r\n";

    // An empty body is sent as {}, hence the length of 2. In the second request é takes two bytes
    // in UTF-8, so its five characters make a length of 6.
    EXPECT_EQ (sentBy ([] { Api::call ("DELETE", "/x", {}, "secret"); }),
               head + "Authorization: Bearer secret\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_EQ (sentBy ([] { Api::request ("POST", "/x", utf8 ("[\"é\"]")); }),
               head + "Content-Length: 6\r\n\r\n[\"é\"]");
}

TEST_F (ApiOnTheWire, LineBreaksCannotAddAHeader)
{
    juce::StringPairArray extra;
    extra.set ("X-Note", "a\nX-Forged: 2");

    // The line breaks are removed and the rest is joined on, so what was meant as a second header
    // ends up inside the first one's value.
    EXPECT_EQ (sentBy ([&] { Api::get ("/x", "t\r\nX-Forged: 1", extra); }),
               "GET /x HTTP/1.1\r\n" + common + "Authorization: Bearer tX-Forged: 1\r\nX-Note: aX-Forged: 2\r\n\r\n");
}

TEST_F (ApiOnTheWire, AVocalIdIsOnePathSegment)
{
    // An encoded slash keeps a/../b from climbing out of the vocal's path. Letters beyond ASCII
    // are encoded byte by byte, so é becomes %C3%A9.
    EXPECT_THAT (sentBy ([] { Api::get (Api::vocalPath (utf8 ("a b/../é?#%~+Z9,$_-.*!'()"), "/file")); }),
                 testing::StartsWith ("GET /api/plugin/v1/vocal/a%20b%2F..%2F%C3%A9%3F%23%25%7E%2BZ9,$_-.*!'()/file "));
}

TEST_F (ApiOnTheWire, ADownloadKeepsASignedAddressAsSpeltAndSendsOnlyTheUserAgent)
{
    // A signature covers the address as it was spelt, so the lower-case %2f, the plus sign, the
    // bare flag and the empty e= must survive. Only the space, which would break the request line,
    // is encoded. The token and the Tavrel headers stay out of the request.
    EXPECT_EQ (sentBy ([&] { Api::openStream (peer.getUrl() + "/a b.wav?sig=x%2fy+z~&flag&e=", longTimeoutMs); }),
               "GET /a%20b.wav?sig=x%2fy+z~&flag&e= HTTP/1.1\r\n" + agent + "\r\n");
}

TEST_F (ApiOnTheWire, TheReplyIsReadWhateverItsStatus)
{
    // The interim 103 is passed over together with its Link header, which is why one header
    // remains. Retry-After is found whatever its case and may be a fraction.
    const auto missing = readingOf ("HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n"
                                    "HTTP/1.1 404 Not Found\r\nretry-AFTER: 7.5\r\n\r\n{\"error\": \"gone\"}");
    EXPECT_EQ (missing.status, 404);
    EXPECT_EQ (missing.json["error"].toString(), "gone");
    EXPECT_EQ (missing.headers.size(), 1);
    EXPECT_EQ (missing.retryAfterSeconds(), 7.5);

    // The byte 0xff is not valid UTF-8 and is read as the replacement character, while the rest of
    // the page is kept.
    const auto page = readingOf ("HTTP/1.1 200 OK\r\n\r\n<p>\xff");
    EXPECT_EQ (page.status, 200);
    EXPECT_EQ (page.body, utf8 ("<p>\ufffd"));
    EXPECT_TRUE (page.json.isVoid());

    EXPECT_EQ (readingOf ("HTTP/1.1 200 OK\r\nContent-").status, 0);
    EXPECT_EQ (readingOf ("no HTTP at all\r\n\r\n").status, 0);
}

TEST_F (ApiOnTheWire, AHostileReplyIsNotJson)
{
    const std::string head = "HTTP/1.1 200 OK\r\n";

    // Brackets nested 200,000 deep would exhaust the stack of a parser that recursed without a
    // limit.
    EXPECT_TRUE (readingOf (head + "\r\n" + std::string (200'000, '[') + std::string (200'000, ']')).json.isVoid());
    EXPECT_TRUE (readingOf (head + "Content-Length: 999999999999\r\n\r\n{}").json.isVoid());
    // Headers that never end leave no reply at all, hence status 0, whereas an endless body
    // further down still leaves the status that came before it.
    EXPECT_EQ (readingOf (head, "X-More: " + std::string (8000, 'x') + "\r\n").status, 0);

    const auto endless = readingOf (head + "\r\n{}", std::string (1 << 20, ' '));
    EXPECT_EQ (endless.status, 200);
    EXPECT_TRUE (endless.json.isVoid());
    EXPECT_TRUE (endless.body.isEmpty());
}

TEST_F (ApiOnTheWire, AReplyTooLongOrTooCostlyToReadKeepsItsStatusWithNoJson)
{
    constexpr size_t cap = 1000;
    const auto withLength = [] (const std::string& status, const std::string& body)
    { return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string (body.size()) + "\r\n\r\n" + body; };
    // Gives a valid JSON object of exactly the wanted size: for 1000 bytes, two braces around 998
    // spaces. Only the size can then decide whether it is read.
    const auto filling = [] (size_t numBytes) { return "{" + std::string (numBytes - 2, ' ') + "}"; };

    // The last row separates the two limits: its body is within the byte cap and is kept, but it
    // has one name more than the JSON budget allows, so it is not parsed.
    const struct
    {
        const char* what;
        std::string reply;
        size_t cap;
        int status;
        bool hasBody, hasJson;
    } cases[] {
        { "a body that fills the cap", withLength ("200 OK", filling (cap)), cap, 200, true, true },
        { "one byte more", withLength ("200 OK", filling (cap + 1)), cap, 200, false, false },
        { "one byte more, of no stated length", "HTTP/1.1 503 Unavailable\r\n\r\n" + filling (cap + 1), cap, 503, false,
          false },
        { "a length beyond the cap, which is not waited for",
          "HTTP/1.1 200 OK\r\nContent-Length: 999999999999\r\n\r\n{}", cap, 200, false, false },
        { "JSON beyond the budget", withLength ("404 Not Found", objectsOf (std::vector (maxJsonNames + 1, 1))),
          Api::maxReplyBytes, 404, true, false },
    };

    for (const auto& c : cases)
    {
        const auto request = peer.answer (c.reply);
        const auto reply = Api::get ("/", {}, {}, c.cap);
        EXPECT_EQ (reply.status, c.status) << c.what;
        EXPECT_EQ (reply.body.isNotEmpty(), c.hasBody) << c.what;
        EXPECT_EQ (! reply.json.isVoid(), c.hasJson) << c.what;
    }
}

TEST_F (ApiOnTheWire, AStreamTellsAWholeBodyFromOneThatEndedEarly)
{
    // A body is whole when it reaches its stated length or its closing zero chunk. With neither,
    // the end of the connection is the only end there is, so the last row counts as whole.
    const std::pair<std::string, bool> cases[] {
        { "Content-Length: 4\r\n\r\nRIFF", true },
        { "Content-Length: 5\r\n\r\nRIFF", false },
        { "Transfer-Encoding: chunked\r\n\r\n4\r\nRIFF\r\n0\r\n\r\n", true },
        { "Transfer-Encoding: chunked\r\n\r\n4\r\nRIFF\r\n", false },
        { "Connection: close\r\n\r\nRIFF", true },
    };

    for (const auto& [reply, whole] : cases)
    {
        SCOPED_TRACE (reply);
        const auto request = peer.answer ("HTTP/1.1 200 OK\r\n" + reply);
        const auto stream = Api::openStream (peer.getUrl(), longTimeoutMs);

        ASSERT_NE (stream, nullptr);
        // Nothing has been read yet, so even a body that will prove whole is not complete at this
        // point.
        EXPECT_FALSE (stream->isComplete());
        EXPECT_EQ (stream->readEntireStreamAsString(), "RIFF");
        EXPECT_EQ (stream->isComplete(), whole);
    }
}

TEST_F (ApiOnTheWire, ADownloadThatFallsBelowItsFloorFails)
{
    constexpr int windowMs = 1'000;
    constexpr auto floor = static_cast<size_t> (Api::downloadFloorBytes);

    struct Pace
    {
        size_t numBytes, pieceBytes;
        std::chrono::milliseconds gap;
        bool whole;
    };

    // Every piece comes well within the time-out, so silence alone would end neither.
    const Pace cases[] {
        { 4 * floor, floor / 4, std::chrono::milliseconds (50), true },
        { 100, 1, std::chrono::milliseconds (20), false },
    };

    for (const auto& [numBytes, pieceBytes, gap, whole] : cases)
    {
        SCOPED_TRACE (numBytes);
        const auto head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string (numBytes) + "\r\n\r\n";
        const auto request = peer.pace (head, std::string (numBytes, 'x'), pieceBytes, gap);
        const auto stream = Api::openStream (peer.getUrl(), windowMs);

        ASSERT_NE (stream, nullptr);
        juce::MemoryBlock body;
        stream->readIntoMemoryBlock (body);
        EXPECT_EQ (stream->isComplete(), whole);
    }
}

TEST_F (ApiOnTheWire, ARequestEndsWhenItFallsBehindNotWhenItRunsLong)
{
    constexpr std::chrono::milliseconds limit { 1'000 };
    constexpr auto floor = static_cast<size_t> (Api::downloadFloorBytes);

    struct Pace
    {
        const char* name;
        bool headersToo;
        size_t numBytes, pieceBytes;
        std::chrono::milliseconds gap;
        int status;
    };

    // Each reply takes twice the limit in all.
    const Pace cases[] {
        { "a floor's worth in every tenth of the limit", false, 20 * floor, floor / 2, std::chrono::milliseconds (50),
          200 },
        { "a body that drips", false, 100, 1, std::chrono::milliseconds (20), 0 },
        { "headers that drip", true, 2, 1, std::chrono::milliseconds (50), 0 },
    };

    for (const auto& [name, headersToo, numBytes, pieceBytes, gap, status] : cases)
    {
        SCOPED_TRACE (name);
        const auto head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string (numBytes) + "\r\n\r\n";
        const std::string body (numBytes, ' ');
        // An empty head moves the header bytes into the paced part, so that they drip too.
        const auto request =
            headersToo ? peer.pace ({}, head + body, pieceBytes, gap) : peer.pace (head, body, pieceBytes, gap);
        const auto reply = Api::request ("GET", "/", {}, {}, {}, {}, limit);

        EXPECT_EQ (reply.status, status);
        EXPECT_EQ (reply.body.length(), status == 200 ? static_cast<int> (numBytes) : reply.body.length());
    }
}

TEST_F (ApiOnTheWire, ABodyFallsBehindItsFloorEvenWhileEveryReadFindsBytesWaiting)
{
    // The peer keeps ahead of a reader that takes a byte at a time, yet sends a fifth of the floor in each window.
    constexpr int windowMs = 300;
    constexpr size_t numBytes = 4'000;
    const auto head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string (numBytes) + "\r\n\r\n";
    const auto request = peer.pace (head, std::string (numBytes, 'x'), 20, std::chrono::milliseconds (5));
    const auto stream = Api::openStream (peer.getUrl(), windowMs);
    ASSERT_NE (stream, nullptr);

    // With a pause of at least 1 ms after each byte, the reader takes at most about 300 in a
    // window while 1,200 arrive. No read has to wait, so the slowness can only be noticed by
    // counting bytes against time. The loop stops at the first read that does not give one byte.
    for (char byte = 0; stream->read (&byte, 1) == 1;)
        std::this_thread::sleep_for (std::chrono::milliseconds (1));

    EXPECT_FALSE (stream->isComplete());
    EXPECT_LT (stream->getPosition(), static_cast<juce::int64> (numBytes));
}

TEST (Api, FourDrippingRequestsEndAtTheLimitAndHoldNoOther)
{
    StandIn service;
    service.addFault (paths::catalog, { .delivery = Delivery::drip });

    auto tasks = Tasks::shared();
    // Atomic because the tasks run on other threads. The fifth status starts at -1, since 0
    // already means that no reply came.
    std::atomic<int> numEnded = 0, numNoReplies = 0, fifthStatus = -1;

    for (int i = 0; i < 4; ++i)
        tasks->add (
            [&]
            {
                const auto reply =
                    Api::request ("GET", paths::catalog, {}, {}, {}, {}, std::chrono::milliseconds (300));
                numNoReplies += reply.status == 0 && reply.json.isVoid() ? 1 : 0;
                // Counted last, so that once numEnded reaches 4 the other counter is final as
                // well.
                ++numEnded;
            });

    tasks->add ([&] { fifthStatus = Api::get (paths::version).status; });

    ASSERT_TRUE (blockUntil ([&] { return numEnded == 4 && fifthStatus >= 0; }));
    EXPECT_EQ (fifthStatus, 200);
    EXPECT_EQ (numNoReplies, 4);
}

TEST (Api, SilenceEndsATransferAfterItsTimeOut)
{
    StandIn service;
    const auto url = service.getBaseUrl() + paths::previewAudio + "a-minor";

    service.addFault (paths::previewAudio, { .delivery = Delivery::stallBeforeHeaders });
    // Starts at a value that is no reply, so the 0 below proves that openStream wrote it.
    int status = -1;
    EXPECT_EQ (Api::openStream (url, 50, &status), nullptr);
    EXPECT_EQ (status, 0);

    // The first fault has to go, or it would go on stalling the headers and the body would never
    // begin.
    service.clearFaults();
    service.addFault (paths::previewAudio, { .delivery = Delivery::stallInBody });
    std::unique_ptr<Api::Stream> stream;

    // A busy machine may need longer than this for the headers.
    for (int timeoutMs = 200; stream == nullptr && timeoutMs < longTimeoutMs; timeoutMs *= 2)
        stream = Api::openStream (url, timeoutMs);

    ASSERT_NE (stream, nullptr);
    juce::MemoryBlock half;
    EXPECT_LT (static_cast<juce::int64> (stream->readIntoMemoryBlock (half)), stream->getTotalLength());
    EXPECT_FALSE (stream->isComplete());
}

TEST (Api, NothingIsSentWhileCancelled)
{
    StandIn service;

    // The cancel stays in force until clearCancel and is not tied to one request, so it must be
    // lifted before the request that is meant to succeed. The single request counted at the end is
    // that one.
    Api::cancelAll();
    EXPECT_EQ (Api::get (paths::version).status, 0);
    EXPECT_EQ (Api::openStream (service.getBaseUrl(), longTimeoutMs), nullptr);
    Api::clearCancel();

    EXPECT_EQ (Api::get (paths::version).status, 200);
    EXPECT_EQ (service.getRequests().size(), 1u);
}

TEST (Api, TheTokenFollowsARedirectOnlyWithinItsOrigin)
{
    // The order matters: relative paths go to the service built last, and elsewhere must be
    // reachable only through the redirect.
    StandIn elsewhere, service;
    service.addFault ("/start", { .status = 307, .headers = { { "Location", "next" } } });
    service.addFault (
        "/next",
        { .status = 302, .headers = { { "Location", (elsewhere.getBaseUrl() + paths::version).toStdString() } } });

    // The relative Location next resolves to /next. A 307 repeats the POST with its body and,
    // within the same origin, its token; the 302 that leads elsewhere turns it into a GET with
    // neither.
    EXPECT_EQ (Api::post ("/start", jsonObject(), "secret").status, 200);

    const auto near = service.getRequests ("/next").at (0);
    EXPECT_EQ (near.method + near.body, "POST{}");
    EXPECT_EQ (near.headers["Authorization"], "Bearer secret");

    const auto far = elsewhere.getRequests().at (0);
    EXPECT_EQ (far.method + far.body, "GET");
    EXPECT_FALSE (far.headers.containsKey ("Authorization"));
}

TEST (Api, RedirectsEndAfterThreeAndNeverLeaveTheWeb)
{
    StandIn service;
    const auto file = scratch ("private.txt");
    // The file exists and is readable, so a null stream must come from refusing the redirect and
    // not from a missing file.
    file.replaceWithText ("private");

    service.addFault ("/loop", { .status = 302, .headers = { { "Location", "/loop" } } });
    service.addFault (
        "/file", { .status = 302, .headers = { { "Location", "file://" + file.getFullPathName().toStdString() } } });

    EXPECT_EQ (Api::openStream (service.getBaseUrl() + "/loop", longTimeoutMs), nullptr);
    // The first request and three redirects make four; the fourth redirect is not followed.
    EXPECT_EQ (service.getRequests ("/loop").size(), 4u);
    EXPECT_EQ (Api::openStream (service.getBaseUrl() + "/file", longTimeoutMs), nullptr);
}

TEST (Api, TrustsNoCertificateThatTheSystemDoesNot)
{
    const auto key = scratch ("key.pem"), certificate = scratch ("certificate.pem");
    juce::ChildProcess openssl;
    ASSERT_TRUE (openssl.start (
        juce::StringArray { "openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                            "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                            "-keyout", key.getFullPathName(), "-out", certificate.getFullPathName() },
        0));
    ASSERT_TRUE (openssl.waitForProcessToFinish (60'000) && certificate.existsAsFile());

    // Its own name is right, so only the signature that nobody vouches for can be the reason to refuse it.
    httplib::SSLServer server (certificate.getFullPathName().toRawUTF8(), key.getFullPathName().toRawUTF8());
    server.Get ("/",
                [] (const httplib::Request&, httplib::Response& reply) { reply.set_content ("{}", "text/plain"); });
    const auto port = server.bind_to_any_port ("127.0.0.1");
    // Until the join below, the checks have to be EXPECTs. An ASSERT would return with the thread
    // still joinable, and destroying it would end the process.
    std::thread serving ([&] { server.listen_after_bind(); });

    // A client that skips verification shows that the server does answer, so the status 0 below
    // can only come from refusing the certificate.
    httplib::SSLClient careless ("127.0.0.1", port);
    careless.enable_server_certificate_verification (false);
    const auto answered = careless.Get ("/");
    EXPECT_TRUE (answered && answered->status == 200);

    setEnvironmentVariable ("TAVREL_API_BASE", "https://127.0.0.1:" + juce::String (port));
    EXPECT_EQ (Api::get ("/").status, 0);
    EXPECT_EQ (Api::openStream (Api::baseUrl(), longTimeoutMs), nullptr);

    // Serving returns only once the server is stopped, so joining first would wait for ever.
    server.stop();
    serving.join();
}

TEST (Api, OnlyAChosenServiceMayNameALocalFile)
{
    const auto file = scratch ("a vocal.wav");
    file.replaceWithText ("RIFF");
    const auto url = juce::URL (file).toString (true);

    const auto stream = Api::openStream (url, longTimeoutMs);
    ASSERT_NE (stream, nullptr);
    EXPECT_EQ (stream->readEntireStreamAsString(), "RIFF");
    EXPECT_TRUE (stream->isComplete());
    EXPECT_EQ (Api::openStream (url + ".missing", longTimeoutMs), nullptr);

    // A base of nothing but spaces counts as none, so the product's own address applies and local
    // files are refused, however the scheme is capitalised.
    setEnvironmentVariable ("TAVREL_API_BASE", "  ");
    EXPECT_EQ (Api::baseUrl(), product::serviceUrl);
    EXPECT_EQ (Api::openStream (url, longTimeoutMs), nullptr);
    EXPECT_EQ (Api::openStream (url.replace ("file:", "FILE:"), longTimeoutMs), nullptr);
}
} // namespace
} // namespace tavrel::test
