#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <future>
#include <netinet/in.h>
#include <thread>
#include <unistd.h>

namespace tavrel::test
{
/** A loopback port below HTTP, for the exact bytes of a request and for replies that no honest server gives. */
class RawPeer
{
public:
    RawPeer() : listener (::socket (AF_INET, SOCK_STREAM, 0))
    {
        socklen_t size = sizeof (address);
        std::ignore = ::bind (listener, asSocketAddress(), size);
        ::listen (listener, 0);
        ::getsockname (listener, asSocketAddress(), &size);
    }

    ~RawPeer()
    {
        ::close (listener);

        for (const auto filler : fillers)
            ::close (filler);
    }

    juce::String getHost() const { return "127.0.0.1:" + juce::String (ntohs (address.sin_port)); }
    juce::String getUrl() const { return "http://" + getHost(); }

    /** Serves one connection, sending the filler after the reply for as long as the client listens. Gives all that
        the client sent. */
    std::future<std::string> answer (std::string reply, std::string endlessFiller = {}) const
    {
        return serve (
            [reply = std::move (reply), endlessFiller = std::move (endlessFiller)] (int client)
            {
                for (auto heard = send (client, reply); heard && ! endlessFiller.empty();)
                    heard = send (client, endlessFiller);
            });
    }

    /** Serves one connection with the head at once and then the body in pieces, one every gap, for as long as the
        client listens: a peer that is slow, or one that only pretends to be alive. */
    std::future<std::string> pace (std::string head, std::string body, size_t pieceBytes,
                                   std::chrono::milliseconds gap) const
    {
        return serve (
            [head, body, pieceBytes, gap] (int client)
            {
                auto heard = send (client, head);

                for (size_t sent = 0; heard && sent < body.size(); sent += pieceBytes)
                {
                    std::this_thread::sleep_for (gap);
                    heard = send (client, body.substr (sent, pieceBytes));
                }
            });
    }

    /** Fills the backlog, after which the system leaves new connections unanswered. */
    void stallConnections()
    {
        for (int i = 0; i < 4; ++i)
        {
            fillers.push_back (::socket (AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            std::ignore = ::connect (fillers.back(), asSocketAddress(), sizeof (address));
        }
    }

private:
    template <typename Reply>
    std::future<std::string> serve (Reply reply) const
    {
        return std::async (std::launch::async,
                           [this, reply = std::move (reply)]
                           {
                               const auto client = ::accept (listener, nullptr, nullptr);
                               std::string request;

                               while (request.find ("\r\n\r\n") == std::string::npos && receive (client, request))
                                   continue;

                               reply (client);
                               ::shutdown (client, SHUT_WR);

                               while (receive (client, request))
                                   continue;

                               ::close (client);
                               return request;
                           });
    }

    sockaddr* asSocketAddress() { return reinterpret_cast<sockaddr*> (&address); }

    static bool send (int client, const std::string& bytes)
    {
        return ::send (client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t> (bytes.size());
    }

    static bool receive (int client, std::string& bytes)
    {
        char piece[4096];
        const auto count = ::recv (client, piece, sizeof (piece), 0);
        bytes.append (piece, static_cast<size_t> (std::max<ssize_t> (0, count)));
        return count > 0;
    }

    const int listener;
    sockaddr_in address { .sin_family = AF_INET, .sin_addr = { htonl (INADDR_LOOPBACK) } };
    std::vector<int> fillers;
};
} // namespace tavrel::test
