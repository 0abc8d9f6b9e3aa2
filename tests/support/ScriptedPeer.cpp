#include "support/ScriptedPeer.h"

namespace tavrel::test
{
namespace
{
constexpr int pollMs = 20;

/** The head and, where it says how long, the body of a request, so that none of it is left unread at the close. */
bool readRequest (juce::StreamingSocket& client)
{
    std::string request;

    for (char byte = 0; request.find ("\r\n\r\n") == std::string::npos;)
    {
        if (client.read (&byte, 1, true) != 1)
            return false;

        request += byte;
    }

    const auto head = juce::String (request).toLowerCase();
    auto bodyBytes = head.fromFirstOccurrenceOf ("content-length:", false, false).getIntValue();

    for (char byte = 0; bodyBytes > 0 && client.read (&byte, 1, true) == 1;)
        --bodyBytes;

    return true;
}
} // namespace

ScriptedPeer::ScriptedPeer (std::vector<Step> steps)
{
    listener.createListener (0, "127.0.0.1");
    serving = std::thread (
        [this, steps = std::move (steps)]
        {
            for (const auto& step : steps)
            {
                const std::unique_ptr<juce::StreamingSocket> client (listener.waitForNextConnection());

                if (client == nullptr || ending)
                    return;

                if (readRequest (*client))
                    serve (*client, step);

                // Until the client has let go, which is how it reads a reply without a length to the end.
                for (char byte = 0; ! ending;)
                    if (const auto ready = client->waitUntilReady (true, pollMs);
                        ready < 0 || (ready == 1 && client->read (&byte, 1, false) <= 0))
                        break;
            }

            // A client that comes back for more finds the connection closed at once, and gives up, rather than
            // waiting for a reply that none will send.
            while (! ending)
                if (const std::unique_ptr<juce::StreamingSocket> late (listener.waitForNextConnection());
                    late == nullptr)
                    return;
        });
}

ScriptedPeer::~ScriptedPeer()
{
    ending = true;
    listener.close();
    serving.join();
}

juce::String ScriptedPeer::getUrl() const
{
    return "http://127.0.0.1:" + juce::String (listener.getBoundPort());
}

std::string ScriptedPeer::reply (const std::string& statusLine, const std::string& body, const std::string& moreHeaders)
{
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string (body.size())
           + "\r\nConnection: close\r\n" + moreHeaders + "\r\n" + body;
}

void ScriptedPeer::serve (juce::StreamingSocket& client, const Step& step)
{
    for (const auto end = std::chrono::steady_clock::now() + step.wait;
         ! ending && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for (std::min (std::chrono::milliseconds (pollMs), step.wait));

    const auto pieceBytes =
        step.gap > std::chrono::milliseconds::zero() && step.pieceBytes > 0 ? step.pieceBytes : step.reply.size();

    for (size_t sent = 0; sent < step.reply.size(); sent += pieceBytes)
    {
        if (sent > 0)
            std::this_thread::sleep_for (step.gap);

        if (ending || ! send (client, std::string_view (step.reply).substr (sent, pieceBytes)))
            return;
    }

    ++answered;
}

bool ScriptedPeer::send (juce::StreamingSocket& client, std::string_view bytes) const
{
    return client.write (bytes.data(), static_cast<int> (bytes.size())) == static_cast<int> (bytes.size());
}
} // namespace tavrel::test
