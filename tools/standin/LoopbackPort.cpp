/*
 * Holds a loopback port number with one bound socket that never listens, and opens and closes a
 * second, listening socket on the same number. While open, an accept thread gives each connection
 * a thread of its own and clears away finished ones as new ones come in. The connection list has
 * no lock: the accept thread owns it until close() has joined that thread. Calls to open() and
 * close() must not overlap, so the caller serialises them.
 */
#include "standin/LoopbackPort.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrel::standin
{
namespace
{
/** -1 when the port is taken. */
int bindLoopback (int port)
{
    const auto handle = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);

    // The reservation and the listener share one number, which bind allows only because both set
    // SO_REUSEADDR. Accepted sockets inherit TCP_NODELAY, so small writes go out without delay.
    const int on = 1;
    ::setsockopt (handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof (on));
    ::setsockopt (handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof (on));

    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    address.sin_port = htons ((std::uint16_t) port);

    if (::bind (handle, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0)
        return handle;

    ::close (handle);
    return -1;
}

// Bind replaces port 0 with a real number, which is read back here. A handle of -1 makes
// getsockname fail and gives 0.
int portOf (int handle)
{
    sockaddr_in address {};
    socklen_t size = sizeof (address);
    return ::getsockname (handle, reinterpret_cast<sockaddr*> (&address), &size) == 0 ? ntohs (address.sin_port) : 0;
}
} // namespace

// The number is read from the reservation, so `reservation` must stay declared before `number` in
// the class.
LoopbackPort::LoopbackPort (int wantedPort, std::function<void (int)> serveConnection)
    : serve (std::move (serveConnection)), reservation (bindLoopback (wantedPort)), number (portOf (reservation))
{
}

LoopbackPort::~LoopbackPort()
{
    close();

    if (reservation >= 0)
        ::close (reservation);
}

bool LoopbackPort::open()
{
    // Binding to number 0 would take an arbitrary free port instead of the reserved one.
    if (isOpen() || number == 0)
        return isOpen();

    const auto handle = bindLoopback (number);
    if (handle < 0)
        return false;

    if (::listen (handle, SOMAXCONN) != 0)
    {
        ::close (handle);
        return false;
    }

    listener = handle;
    closing = false;
    acceptor = std::thread ([this] { acceptConnections(); });
    return true;
}

void LoopbackPort::close (const std::function<void()>& wakeThreads)
{
    if (! isOpen())
        return;

    // The flag goes up before the shutdown wakes accept4, so the loop sees it and ends.
    closing = true;
    ::shutdown (listener, SHUT_RDWR);
    acceptor.join();
    ::close (listener);
    listener = -1;

    for (const auto& connection : connections)
        ::shutdown (connection.socket, SHUT_RDWR);

    if (wakeThreads)
        wakeThreads();

    joinConnections (false);
}

void LoopbackPort::acceptConnections()
{
    while (! closing)
    {
        const auto socket = ::accept4 (listener, nullptr, nullptr, SOCK_CLOEXEC);
        joinConnections (true);

        if (socket < 0)
            continue;

        // A list keeps its elements in place, so the reference that the thread captures stays
        // valid as others come and go.
        auto& connection = connections.emplace_back();
        connection.socket = socket;
        connection.thread = std::thread (
            [this, &connection]
            {
                serve (connection.socket);
                ::shutdown (connection.socket, SHUT_RDWR);
                connection.finished = true;
            });
    }
}

void LoopbackPort::joinConnections (bool onlyFinished)
{
    connections.remove_if (
        [onlyFinished] (Connection& connection)
        {
            if (onlyFinished && ! connection.finished)
                return false;

            // The socket is closed only after the join, so its handle cannot be reused while the
            // thread still works with it.
            connection.thread.join();
            ::close (connection.socket);
            return true;
        });
}
} // namespace tavrel::standin
