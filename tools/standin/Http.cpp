/*
 * Speaks HTTP on a socket that is already connected, and leaves the parsing and the wire format to
 * httplib. A request passes through the library to one handler for all paths, which turns it into
 * a Call, asks respond for an Outcome and sends that whole, with a pause halfway, or byte by byte.
 * Opening and closing the socket is left to the caller of serve.
 */
#include "standin/Http.h"

#include "platform/Values.h"

#include <httplib.h>
#include <thread>

namespace tavrel::standin
{
namespace
{
constexpr std::size_t largestRequestBody = 1 << 20;

class SocketStream : public httplib::Stream
{
public:
    explicit SocketStream (int connected) : handle (connected) {}

    ssize_t read (char* bytes, std::size_t size) override
    {
        // A signal can interrupt the call before a byte has moved; the macro then tries again
        // instead of reporting an error.
        return TEMP_FAILURE_RETRY (::recv (handle, bytes, size, 0));
    }

    ssize_t write (const char* bytes, std::size_t size) override
    {
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE, which by
        // default ends the process.
        return TEMP_FAILURE_RETRY (::send (handle, bytes, size, MSG_NOSIGNAL));
    }

    // Both report ready without looking, which leaves the waiting to recv and send.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port (std::string&, int&) const override {}
    void get_local_ip_and_port (std::string&, int&) const override {}
    socket_t socket() const override { return handle; }

private:
    const int handle;
};

Call toCall (const httplib::Request& request)
{
    // The target is as the client sent it, with query and escapes, while the library has already
    // decoded the path.
    Call call { { textFromUtf8 (request.method), textFromUtf8 (request.target), {}, textFromUtf8 (request.body) },
                textFromUtf8 (request.path) };

    for (const auto& [name, value] : request.headers)
        call.request.headers.set (textFromUtf8 (name), textFromUtf8 (value));

    for (const auto& [name, value] : request.params)
        call.parameters.set (textFromUtf8 (name), textFromUtf8 (value));

    return call;
}

/** Ends when the client has gone, or when the server cuts the connection. */
bool drip (const std::string& body, std::chrono::milliseconds gap, httplib::DataSink& sink)
{
    for (const auto& byte : body)
    {
        // The wait comes before each byte, so 100 bytes with a gap of 50 ms take about 5 seconds.
        std::this_thread::sleep_for (gap);

        if (! sink.write (&byte, 1))
            return false;
    }

    return true;
}

void deliver (Http::Outcome outcome, httplib::Response& response)
{
    response.status = outcome.reply.status;

    if (const auto length = outcome.reply.body.size(); length > 0)
    {
        // A provider also keeps the library from compressing the body, so that its half is the half on the wire.
        response.set_content_provider (length, "text/plain",
                                       [body = std::move (outcome.reply.body), halfway = outcome.halfway,
                                        gap = outcome.byteGap] (std::size_t, std::size_t, httplib::DataSink& sink)
                                       {
                                           // A gap takes precedence, and halfway is then not
                                           // called.
                                           if (gap > gap.zero())
                                               return drip (body, gap, sink);

                                           // Of 5 bytes, 2 go out, then halfway runs, then the
                                           // other 3 follow. If halfway returns false, the body
                                           // stops short of the length already announced.
                                           const auto half = body.size() / 2;
                                           return sink.write (body.data(), half) && (! halfway || halfway())
                                                  && sink.write (body.data() + half, body.size() - half);
                                       });
    }

    for (const auto& [name, value] : outcome.reply.headers)
    {
        // The library adds a header next to one of the same name, so without this the provider's
        // text/plain would go out beside the reply's own Content-Type.
        response.headers.erase (name);
        response.set_header (name, value);
    }
}

void keepToWhatWasSent (httplib::Request& request)
{
    for (const auto* added : { "REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT" })
        request.headers.erase (added);

    // With ranges left in, the library would cut the body down to the part asked for, instead of
    // sending the reply as given.
    request.ranges.clear();
}
} // namespace

// Derives from the server to reach its protected process_request, so that serve can hand it a
// connection without the server listening.
class Http::Parser : public httplib::Server
{
public:
    Parser()
    {
        // The library takes an unset listening socket to mean "shutting down", and then sends no body.
        svr_sock_ = std::numeric_limits<socket_t>::max();
    }

    using httplib::Server::process_request;
};

Http::Http (std::function<Outcome (const Call&)> respond) : parser (std::make_unique<Parser>())
{
    const httplib::Server::Handler handler = [respond] (const httplib::Request& request, httplib::Response& response)
    { deliver (respond (toCall (request)), response); };

    // A dot would stop at a line break, which a decoded path can hold; this pattern matches that
    // too.
    const std::string anyPath = "[^]*";
    parser->Get (anyPath, handler).Post (anyPath, handler).Put (anyPath, handler).Delete (anyPath, handler);
    // The limit is 1,048,576 bytes, and the library itself refuses a larger body.
    parser->set_payload_max_length (largestRequestBody);
}

Http::~Http() = default;

void Http::serve (int socket)
{
    SocketStream stream (socket);
    auto closedByClient = false;
    // The true asks for the connection to close after the reply, so one call of serve handles one
    // request.
    parser->process_request (stream, true, closedByClient, keepToWhatWasSent);
}
} // namespace tavrel::standin
