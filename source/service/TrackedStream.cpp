/*
 * Turns a web request into a readable reply, following redirects on the way. openWebStream() makes
 * one TrackedStream for each hop, and its constructor registers the stream before it connects, so
 * that another thread can cancel the wait. Afterwards `position` and `exhausted` carry the state
 * that read(), setPosition() and isComplete() share.
 */
#include "service/TrackedStream.h"

#include "platform/AsciiCase.h"
#include "platform/HeaderFields.h"
#include "platform/WebAddress.h"
#include "service/StreamRegistry.h"

namespace tavrel
{
namespace
{
constexpr int maxRedirects = 3;

bool redirectsUnchanged (int status)
{
    return status == 307 || status == 308;
}

bool redirectsAsGet (int status)
{
    return status == 301 || status == 302 || status == 303;
}

void removeHeader (WebRequest& request, const juce::String& name)
{
    // The colon keeps the match to the whole field name: "Content-Type" must not take
    // "Content-Type-Extra: x" with it.
    request.headerLines.strings.removeIf ([&] (const auto& line)
                                          { return ascii::startsWithIgnoreCase (line, name + ":"); });
}

WebRequest redirected (WebRequest request, int status, const juce::String& location)
{
    const auto target = resolveLocation (request.address, location);

    // Compared before the address is replaced below. The stripped request is the one that goes on
    // to later hops, so the header stays away even if they lead back to the first origin.
    if (! haveSameOrigin (request.address, target))
        removeHeader (request, "Authorization");

    if (redirectsAsGet (status))
    {
        request.method = "GET";
        removeHeader (request, "Content-Type");
    }

    request.address = target;
    return request;
}
} // namespace

// A token that has already been stopped runs the callback inside this initialiser, so `inner` has
// to be declared before `cancelOnStop`. On destruction the callback goes first, while `inner`
// still exists.
TrackedStream::TrackedStream (const WebRequest& request, std::stop_token stopToken)
    : inner (WebStream::create (request)), cancelOnStop (std::move (stopToken), [this] { inner->cancel(); })
{
    StreamRegistry::instance().add (*inner);
    status = inner->connect();

    if (status != http::noReply)
        headers = inner->getHeaders();
}

TrackedStream::~TrackedStream()
{
    StreamRegistry::instance().remove (*inner);
}

bool TrackedStream::isComplete()
{
    // With no known length, -1 never equals a position, and the clean end of the connection
    // decides below.
    if (position == getTotalLength())
        return true;

    // WinINet takes a closed connection for the end of the body, whatever length was promised.
    return getTotalLength() < 0 && exhausted && inner->endedCleanly();
}

juce::int64 TrackedStream::getTotalLength()
{
    // Up to 18 digits always fit into 64 bits; anything longer or not purely digits counts as
    // unknown, -1. So does a length beside "Transfer-Encoding", as it need not be that of the
    // decoded body.
    const auto length = fieldValue (headers, "Content-Length");
    const auto isNumber = length.isNotEmpty() && length.length() <= std::numeric_limits<juce::int64>::digits10
                          && length.containsOnly ("0123456789");
    return isNumber && ! hasField (headers, "Transfer-Encoding") ? length.getLargeIntValue() : -1;
}

int TrackedStream::read (void* destination, int maxBytes)
{
    int done = 0;

    // One inner read may bring less than was asked for, so this goes on until the buffer is full
    // or a read brings nothing. Asking for 0 bytes leaves `exhausted` as it was.
    while (done < maxBytes && ! exhausted)
    {
        const auto count = inner->read (static_cast<char*> (destination) + done, maxBytes - done);
        exhausted = count == 0;
        done += count;
    }

    position += done;
    return done;
}

bool TrackedStream::setPosition (juce::int64 wanted)
{
    constexpr juce::int64 stepBytes = 4096;
    char skipped[stepBytes];

    // From 0 to 10000 this reads 4096, 4096 and 1808 bytes. A position further back reads nothing
    // and gives false.
    while (position < wanted && ! exhausted)
        read (skipped, static_cast<int> (std::min (stepBytes, wanted - position)));

    return position == wanted;
}

std::unique_ptr<TrackedStream> openWebStream (WebRequest request, std::stop_token stopToken)
{
    // Three redirects make at most four requests. A fourth redirect ends the loop, and the result
    // is null.
    for (int redirects = 0; redirects <= maxRedirects && isWebAddress (request.address); ++redirects)
    {
        request.address = escapeAddress (request.address);

        auto stream = std::make_unique<TrackedStream> (request, stopToken);
        const auto status = stream->getStatus();
        const auto location = fieldValue (stream->getHeaders(), "Location");

        if (status == http::noReply)
            break;

        if (location.isEmpty() || ! (redirectsAsGet (status) || redirectsUnchanged (status)))
            return stream;

        request = redirected (std::move (request), status, location);
    }

    return nullptr;
}
} // namespace tavrel
