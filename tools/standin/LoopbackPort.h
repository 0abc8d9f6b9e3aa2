#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <thread>

namespace tavrel::standin
{
/** Accepts connections on the loopback address and serves each on a thread of its own.

    cpp-httplib's own loop would not do: it gives up its port when it stops, cannot cut an open connection, and has
    a backlog of five and a fixed pool that a few stalled requests would use up.
*/
class LoopbackPort
{
public:
    /** Holds the port until destruction, listening or not. Port 0 is any free one. */
    LoopbackPort (int wantedPort, std::function<void (int socket)> serveConnection);
    ~LoopbackPort();

    /** 0 when the port could not be had. */
    int getNumber() const { return number; }
    bool isOpen() const { return listener >= 0; }

    bool open();

    /** Cuts every connection, calls `wakeThreads` for those that wait on something else, and joins them. */
    void close (const std::function<void()>& wakeThreads = {});

private:
    struct Connection
    {
        int socket = -1;
        std::thread thread;
        std::atomic<bool> finished = false;
    };

    void acceptConnections();
    void joinConnections (bool onlyFinished);

    const std::function<void (int)> serve;
    const int reservation;
    const int number;
    int listener = -1;
    std::atomic<bool> closing = false;
    std::thread acceptor;
    std::list<Connection> connections;
};
} // namespace tavrel::standin
