#include "platform/WebStream.h"

#include <atomic>
#include <windows.h>

#include <wininet.h>

namespace tavrel
{
namespace
{
juce::URL urlOf (const WebRequest& request)
{
    // JUCE would send the fragment, which is no part of a request.
    const auto url = juce::URL::createWithoutParsing (request.address.upToFirstOccurrenceOf ("#", false, false));
    return request.method == "POST" ? url.withPOSTData (request.body) : url;
}

class WinInetStream final : public WebStream
{
public:
    explicit WinInetStream (const WebRequest& request) : stream (urlOf (request), request.method == "POST")
    {
        stream.withCustomRequestCommand (request.method)
            .withExtraHeaders (request.headerLines.joinIntoString ("\r\n"))
            .withConnectionTimeout (request.timeoutMs)
            .withNumRedirectsToFollow (0);
    }

    int connect() override { return stream.connect (nullptr) && ! broken ? stream.getStatusCode() : 0; }

    juce::StringPairArray getHeaders() override { return stream.getResponseHeaders(); }

    int read (void* destination, int maxBytes) override
    {
        // JUCE reports a failed read as the end of the body. Only the thread's error code tells the two apart.
        SetLastError (ERROR_SUCCESS);
        const auto count = stream.read (destination, maxBytes);
        const auto error = GetLastError();

        if (count <= 0 && error >= INTERNET_ERROR_BASE && error <= INTERNET_ERROR_LAST)
            broken = true;

        return broken ? 0 : count;
    }

    bool endedCleanly() override { return ! broken; }

    void cancel() override
    {
        broken = true;
        stream.cancel();
    }

private:
    juce::WebInputStream stream;
    std::atomic<bool> broken { false };
};
} // namespace

std::unique_ptr<WebStream> WebStream::create (const WebRequest& request)
{
    return std::make_unique<WinInetStream> (request);
}
} // namespace tavrel
