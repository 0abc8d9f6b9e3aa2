#include "platform/WebStream.h"

#include <gmock/gmock.h>
#include <thread>

namespace tavrel::test
{
namespace
{
using namespace std::chrono_literals;

/** Answers one request on a loopback port with a reply, then holds the connection open until it goes, so that
    nothing but the stream itself can end the exchange. JUCE's socket, since this runs under every system's client. */
class HoldingPeer
{
public:
    explicit HoldingPeer (std::string reply)
    {
        listener.createListener (0, "127.0.0.1");
        serving = std::thread (
            [this, reply = std::move (reply)]
            {
                const std::unique_ptr<juce::StreamingSocket> client (listener.waitForNextConnection());

                if (client == nullptr)
                    return;

                std::string request;

                for (char byte = 0;
                     request.find ("\r\n\r\n") == std::string::npos && client->read (&byte, 1, true) == 1;)
                    request += byte;

                client->write (reply.data(), static_cast<int> (reply.size()));

                while (! released)
                    client->waitUntilReady (true, 20);
            });
    }

    ~HoldingPeer()
    {
        released = true;
        listener.close();
        serving.join();
    }

    juce::String getUrl() const { return "http://127.0.0.1:" + juce::String (listener.getBoundPort()); }

private:
    juce::StreamingSocket listener;
    std::atomic<bool> released { false };
    std::thread serving;
};

TEST (WebStream, ABodyThatHasEndedStaysWholeWhenItsBoundsPassLater)
{
    HoldingPeer peer ("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nRIFF\r\n0\r\n\r\n");

    // Long enough for a busy machine to take the whole reply, which is over in milliseconds.
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    const auto stream = WebStream::create ({ .address = peer.getUrl(),
                                             .method = "GET",
                                             .timeoutMs = 10'000,
                                             .floorBytes = 1'000'000,
                                             .deadline = deadline });
    ASSERT_EQ (stream->connect(), 200);

    std::string body (16, '\0');
    size_t numRead = 0;

    while (const auto count = stream->read (body.data() + numRead, static_cast<int> (body.size() - numRead)))
        numRead += static_cast<size_t> (count);

    body.resize (numRead);
    EXPECT_EQ (body, "RIFF");
    ASSERT_TRUE (stream->endedCleanly());

    std::this_thread::sleep_until (deadline + 300ms);
    EXPECT_TRUE (stream->endedCleanly());
    EXPECT_EQ (stream->read (body.data(), 1), 0);
}
} // namespace
} // namespace tavrel::test
