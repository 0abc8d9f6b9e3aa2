#include "host/Service.h"

#include <gtest/gtest.h>

namespace tavrel::test::service
{
namespace
{
juce::String fromEnvironment (const char* name)
{
    const auto value = juce::SystemStats::getEnvironmentVariable (name, {});

    if (value.isEmpty())
        ADD_FAILURE() << name << " is not set: run the program through tests/host/with-standin";

    return value;
}

// A plain HTTP/1.0 exchange, so that the controls take no part of the web code that is under test.
juce::String call (const juce::String& method, const juce::String& target)
{
    const juce::URL control (fromEnvironment ("TAVREL_HOST_CONTROL"));
    const auto hostAndPort = control.getDomain();
    const auto port = control.getPort();

    juce::StreamingSocket socket;
    // With HTTP/1.0 and no keep-alive, the server closes the connection after its reply, which
    // ends the read loop below.
    const auto request = method + " " + target + " HTTP/1.0\r\nHost: " + hostAndPort + "\r\nContent-Length: 0\r\n\r\n";

    if (! socket.connect (hostAndPort, port, 10'000)
        || socket.write (request.toRawUTF8(), (int) request.getNumBytesAsUTF8()) < 0)
    {
        ADD_FAILURE() << "The stand-in's controls do not answer " << method << " " << target;
        return {};
    }

    juce::MemoryOutputStream reply;
    char buffer[4096];

    // The ten seconds hold for each wait, so a slow reply may take longer in total as long as data
    // keeps coming.
    while (socket.waitUntilReady (true, 10'000) == 1)
    {
        const auto read = socket.read (buffer, sizeof (buffer), false);

        if (read <= 0)
            break;

        reply.write (buffer, (size_t) read);
    }

    const auto text = reply.toString();

    // A server may put its own version in the status line, so both are accepted. An empty reply
    // fails here too.
    if (! text.startsWith ("HTTP/1.1 200") && ! text.startsWith ("HTTP/1.0 200"))
        ADD_FAILURE() << method << " " << target << " gave: " << text.upToFirstOccurrenceOf ("\r\n", false, false);

    return text.fromFirstOccurrenceOf ("\r\n\r\n", false, false);
}

juce::String query (const juce::String& prefix)
{
    // Slashes are escaped as well: "/audio/preview/" becomes "?prefix=%2Faudio%2Fpreview%2F".
    return "?prefix=" + juce::URL::addEscapeChars (prefix, true);
}
} // namespace

juce::String address()
{
    return fromEnvironment ("TAVREL_HOST_SERVICE");
}

void stall (const juce::String& targetPrefix, Delivery delivery)
{
    const auto name = delivery == Delivery::stallBeforeHeaders ? "stall-before" : "stall-in-body";
    call ("POST", "/fault" + query (targetPrefix) + "&delivery=" + name);
}

void clearFaults()
{
    call ("POST", "/clear");
}

void release()
{
    call ("POST", "/release");
}

int numStalled()
{
    return call ("GET", "/stalled").getIntValue();
}

int numRequests (const juce::String& targetPrefix)
{
    return call ("GET", "/requests" + query (targetPrefix)).getIntValue();
}
} // namespace tavrel::test::service
