#include "platform/WebStream.h"

#include "platform/HeaderFields.h"
#include "platform/TransferBounds.h"
#include "platform/Values.h"

#include <atomic>
#include <chrono>
#include <curl/curl.h>
#include <dlfcn.h>

namespace tavrel
{
namespace
{
constexpr size_t maxHeaderBytes = 256 * 1024;
constexpr long firstFinalStatus = 200;

bool prepareCurl()
{
    // A cancelled name lookup finishes on a thread of libcurl's, which must not be unloaded along with the plug-in.
    if (Dl_info library {}; ::dladdr (curl_easy_strerror (CURLE_OK), &library) != 0)
        ::dlopen (library.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);

    return curl_global_init (CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

/** Uses the multi interface, because its wait can be woken from another thread. */
class CurlStream final : public WebStream
{
public:
    explicit CurlStream (const WebRequest& request) : timeout (request.timeoutMs), bounds (request)
    {
        static const auto prepared = prepareCurl();

        if (prepared)
        {
            multi = curl_multi_init();
            easy = curl_easy_init();
        }

        if (multi == nullptr || easy == nullptr || ! configure (request)
            || curl_multi_add_handle (multi, easy) != CURLM_OK)
            result = CURLE_FAILED_INIT;
    }

    ~CurlStream() override
    {
        curl_multi_remove_handle (multi, easy);
        curl_easy_cleanup (easy);
        curl_multi_cleanup (multi);
        curl_slist_free_all (headerLines);
    }

    int connect() override
    {
        return transferUntil ([this] { return status != 0; }) ? status : 0;
    }

    juce::StringPairArray getHeaders() override { return headers.toPairs(); }

    int read (void* destination, int maxBytes) override
    {
        if (! transferUntil ([this] { return numTaken < received.size(); }))
            return 0;

        const auto count = received.copy (static_cast<char*> (destination), static_cast<size_t> (maxBytes), numTaken);
        numTaken += count;

        if (numTaken == received.size())
        {
            received.clear();
            numTaken = 0;
        }

        return static_cast<int> (count);
    }

    bool endedCleanly() override { return result == CURLE_OK && received.empty(); }

    void cancel() override
    {
        cancelled = true;
        curl_multi_wakeup (multi);
    }

private:
    template <typename Value>
    bool set (CURLoption option, Value value)
    {
        return curl_easy_setopt (easy, option, value) == CURLE_OK;
    }

    bool configure (const WebRequest& request)
    {
        for (const auto& line : request.headerLines)
            headerLines = curl_slist_append (headerLines, line.toRawUTF8());

        // A name without a value keeps libcurl from adding that header of its own accord.
        for (const auto* unwanted : { "Accept:", "Expect:" })
            headerLines = curl_slist_append (headerLines, unwanted);

        const auto hasMethod = request.method == "POST" ? set (CURLOPT_COPYPOSTFIELDS, request.body.toRawUTF8())
                                                        : set (CURLOPT_CUSTOMREQUEST, request.method.toRawUTF8());

        // The host's signals are not ours to touch, and QUICK_EXIT keeps a cancel from waiting out a name lookup.
        return hasMethod && set (CURLOPT_URL, request.address.toRawUTF8()) && set (CURLOPT_PROTOCOLS_STR, "http,https")
               && set (CURLOPT_NOSIGNAL, 1L) && set (CURLOPT_QUICK_EXIT, 1L) && set (CURLOPT_HTTPHEADER, headerLines)
               && set (CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) && set (CURLOPT_HEADERFUNCTION, &onHeaderLine)
               && set (CURLOPT_HEADERDATA, this) && set (CURLOPT_WRITEFUNCTION, &onBody)
               && set (CURLOPT_WRITEDATA, this);
    }

    template <typename Condition>
    bool transferUntil (Condition isMet)
    {
        using namespace std::chrono;
        const auto silenceEnds = steady_clock::now() + timeout;

        while (! cancelled && ! result && ! isMet())
        {
            advance();

            if (result || isMet())
                break;

            const auto end = std::min (silenceEnds, bounds.cutOff());
            const auto left = ceil<milliseconds> (end - steady_clock::now()).count();

            if (left <= 0)
                result = CURLE_OPERATION_TIMEDOUT;
            else if (curl_multi_poll (multi, nullptr, 0, static_cast<int> (left), nullptr) != CURLM_OK)
                result = CURLE_RECV_ERROR;
        }

        // A peer that keeps sending meets the deadline too, not only one that falls silent.
        if (! result && steady_clock::now() >= bounds.cutOff())
            result = CURLE_OPERATION_TIMEDOUT;

        return ! cancelled && result != CURLE_OPERATION_TIMEDOUT && isMet();
    }

    void advance()
    {
        int count = 0;

        if (curl_multi_perform (multi, &count) != CURLM_OK)
            result = CURLE_RECV_ERROR;
        else if (const auto* message = curl_multi_info_read (multi, &count); message && message->msg == CURLMSG_DONE)
            result = message->data.result;
    }

    void takeHeaderLine (const juce::String& line)
    {
        if (line.isEmpty())
        {
            long code = 0;
            curl_easy_getinfo (easy, CURLINFO_RESPONSE_CODE, &code);

            if (code >= firstFinalStatus)
            {
                status = static_cast<int> (code);
                bounds.headersArrived (std::chrono::steady_clock::now());
            }
            else
            {
                headers.clear();
            }
        }
        else if (const auto colon = line.indexOfChar (':'); colon > 0 && ! line.startsWith ("HTTP/"))
            headers.add (line.substring (0, colon), trimHeaderText (line.substring (colon + 1)));
    }

    static size_t onHeaderLine (char* data, size_t, size_t size, void* context)
    {
        auto& stream = *static_cast<CurlStream*> (context);
        stream.numHeaderBytes += size;

        if (stream.numHeaderBytes > maxHeaderBytes)
            return 0;

        if (stream.status == 0)
            stream.takeHeaderLine (trimHeaderText (textFromUtf8 ({ data, size })));

        return size;
    }

    static size_t onBody (char* data, size_t, size_t size, void* context)
    {
        auto& stream = *static_cast<CurlStream*> (context);
        stream.received.append (data, size);
        stream.bounds.bodyArrived (size, std::chrono::steady_clock::now());
        return size;
    }

    const std::chrono::milliseconds timeout;
    TransferBounds bounds;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerLines = nullptr;

    std::atomic<bool> cancelled { false };
    std::optional<CURLcode> result;

    int status = 0;
    HeaderFields headers;
    size_t numHeaderBytes = 0;
    std::string received;
    size_t numTaken = 0;
};
} // namespace

std::unique_ptr<WebStream> WebStream::create (const WebRequest& request)
{
    return std::make_unique<CurlStream> (request);
}
} // namespace tavrel
