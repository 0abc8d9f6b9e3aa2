#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <optional>

namespace tavrel
{
struct WebRequest
{
    juce::String address;
    juce::String method;

    /** Sent only with a POST. */
    juce::String body;

    /** "Name: value", without line ends. */
    juce::StringArray headerLines;

    /** How long the peer may stay silent, while connecting or at any point after that. */
    int timeoutMs = 0;

    /** With a floor, the body fails unless it ends, or this many bytes arrive, within every stretch of the time-out's
        length, counted from the headers and again from each moment at which the floor was met. */
    int floorBytes = 0;

    /** When the status line and the headers must have arrived, so that a peer cannot keep the exchange alive by
        sending them a byte at a time. */
    std::optional<std::chrono::steady_clock::time_point> headersDeadline;

    /** When the whole exchange ends, from the connection to the last byte, whatever still arrives. */
    std::optional<std::chrono::steady_clock::time_point> deadline;
};

/** One HTTP exchange on the system's client. It verifies certificates and follows no redirect. */
class WebStream
{
public:
    /** Nothing is sent before connect(). The address must be a web address. */
    static std::unique_ptr<WebStream> create (const WebRequest&);

    virtual ~WebStream() = default;

    /** Sends the request and waits for the reply's headers. Gives the HTTP status, or 0 when there was no reply. */
    virtual int connect() = 0;

    virtual juce::StringPairArray getHeaders() = 0;

    /** Waits for some of the body. Gives 0 when no more will come. */
    virtual int read (void* destination, int maxBytes) = 0;

    /** Once read() has given 0: false when the transfer is known to have broken off. */
    virtual bool endedCleanly() = 0;

    /** Any thread. Ends a connect() or read() that is waiting, and fails every later one. */
    virtual void cancel() = 0;
};
} // namespace tavrel
