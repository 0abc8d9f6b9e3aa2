#include "service/Api.h"

#include "platform/Computer.h"
#include "platform/HeaderFields.h"
#include "platform/Json.h"
#include "platform/Product.h"
#include "platform/Values.h"
#include "platform/WebAddress.h"
#include "service/StreamRegistry.h"
#include "service/TrackedStream.h"

namespace tavrel::Api
{
namespace
{
constexpr double secondsPerDay = 24 * 60 * 60;

class LocalStream final : public Stream
{
public:
    explicit LocalStream (std::unique_ptr<juce::FileInputStream> opened) : file (std::move (opened)) {}

    bool isComplete() override { return file->isExhausted() && file->getStatus().wasOk(); }
    juce::int64 getTotalLength() override { return file->getTotalLength(); }
    bool isExhausted() override { return file->isExhausted(); }
    int read (void* destination, int maxBytes) override { return file->read (destination, maxBytes); }
    juce::int64 getPosition() override { return file->getPosition(); }
    bool setPosition (juce::int64 position) override { return file->setPosition (position); }

private:
    const std::unique_ptr<juce::FileInputStream> file;
};

juce::String chosenBaseUrl()
{
    return juce::SystemStats::getEnvironmentVariable ("TAVREL_API_BASE", {}).trim();
}

/** Only a developer's own service may point at local files. */
std::unique_ptr<Stream> openLocalStream (const juce::URL& url)
{
    if (chosenBaseUrl().isEmpty() || ! url.getLocalFile().existsAsFile())
        return nullptr;

    auto file = url.getLocalFile().createInputStream();
    return file != nullptr ? std::make_unique<LocalStream> (std::move (file)) : nullptr;
}

/** A line break in either would begin a header of the value's own making. */
juce::String headerLine (const juce::String& name, const juce::String& value)
{
    return (name + ": " + value).removeCharacters ("\r\n");
}

juce::StringArray requestHeaders (const juce::String& method, const juce::String& token,
                                  const juce::StringPairArray& extraHeaders)
{
    juce::StringArray lines { headerLine ("User-Agent", userAgent()), headerLine ("Accept", "application/json"),
                              headerLine ("X-Tavrel-Version", version()),
                              headerLine ("X-Tavrel-Platform", platform()) };

    if (method == "POST")
        lines.add (headerLine ("Content-Type", "application/json"));

    if (token.isNotEmpty())
        lines.add (headerLine ("Authorization", "Bearer " + token));

    for (const auto& name : extraHeaders.getAllKeys())
        lines.add (headerLine (name, extraHeaders[name]));

    return lines;
}

/** Sized once from the length that the peer claims, and grown past it only with what arrives. Nothing when the body
    is longer than the cap, or says that it will be. */
std::optional<std::string> readBody (Stream& stream, size_t maxBytes)
{
    std::string body;
    const auto length = stream.getTotalLength();

    if (length > static_cast<juce::int64> (maxBytes))
        return std::nullopt;

    if (length > 0)
        body.reserve (static_cast<size_t> (length));

    char piece[16384];

    while (! stream.isExhausted())
    {
        // One byte beyond the cap tells a body that is too long from one that fills it.
        const auto room = std::min (sizeof (piece), maxBytes + 1 - body.size());
        body.append (piece, static_cast<size_t> (stream.read (piece, static_cast<int> (room))));

        if (body.size() > maxBytes)
            return std::nullopt;
    }

    return body;
}
} // namespace

double Response::retryAfterSeconds() const
{
    return juce::jlimit (0.0, secondsPerDay, toDouble (fieldValue (headers, "Retry-After")));
}

Response request (const juce::String& method, const juce::String& path, const juce::String& bodyText,
                  const juce::String& token, const juce::StringPairArray& extraHeaders, std::stop_token stopToken,
                  std::chrono::milliseconds limit, Deadline deadline, size_t maxBytes)
{
    const auto stream = openWebStream ({ .address = baseUrl() + (path.startsWithChar ('/') ? "" : "/") + path,
                                         .method = method,
                                         .body = bodyText,
                                         .headerLines = requestHeaders (method, token, extraHeaders),
                                         .timeoutMs = static_cast<int> (limit.count()),
                                         .floorBytes = downloadFloorBytes,
                                         .headersDeadline = std::chrono::steady_clock::now() + limit,
                                         .deadline = deadline },
                                       stopToken);

    if (stream == nullptr)
        return {};

    Response reply { .headers = stream->getHeaders() };
    bool isWhole = false;

    // The text is made before the JSON is read from it, and the bytes are let go in between, so that a large reply
    // is held no more than twice at a time. Whether the body is whole is settled as soon as it has ended: a stream may
    // still be cut after that, and a finished reply would then count as none.
    {
        const auto bytes = readBody (*stream, maxBytes);

        // The service answered, with more than any answer of its should hold.
        if (! bytes)
        {
            reply.status = stream->getStatus();
            return reply;
        }

        isWhole = stream->isComplete();
        reply.body = textFromUtf8 (*bytes);
    }

    // A status with a body that broke off, fell behind or was cancelled would promise what the reply lacks.
    if (! isWhole)
        return reply;

    // So would one whose reading was stopped: the request then ends with no reply, as it would have with a cut body.
    const auto shouldStop = [&stopToken]
    { return stopToken.stop_requested() || isCancelled() || juce::Thread::currentThreadShouldExit(); };
    auto parsed = parseJson ({ reply.body.toRawUTF8(), reply.body.getNumBytesAsUTF8() }, shouldStop);

    if (parsed.outcome != JsonOutcome::stopped)
    {
        reply.status = stream->getStatus();
        reply.json = std::move (parsed.value);
    }

    return reply;
}

Response get (const juce::String& path, const juce::String& token, const juce::StringPairArray& extraHeaders,
              size_t maxBytes)
{
    return request ("GET", path, {}, token, extraHeaders, {}, requestLimit, std::nullopt, maxBytes);
}

Response post (const juce::String& path, const juce::var& body, const juce::String& token, std::stop_token stopToken,
               std::chrono::milliseconds limit, Deadline deadline)
{
    return request ("POST", path, toJsonLine (body), token, {}, std::move (stopToken), limit, deadline);
}

Response call (const juce::String& method, const juce::String& path, const juce::var& body, const juce::String& token)
{
    return method == "GET" ? get (path, token) : post (path, body.isVoid() ? jsonObject() : body, token);
}

std::unique_ptr<Stream> openStream (const juce::String& url, int timeoutMs, int* status)
{
    if (status != nullptr)
        *status = http::noReply;

    if (url.startsWith ("file://"))
        return openLocalStream (juce::URL (url));

    auto stream =
        openWebStream ({ .address = url,
                         .method = "GET",
                         .headerLines = juce::StringArray (headerLine ("User-Agent", userAgent())),
                         .timeoutMs = timeoutMs,
                         .floorBytes = downloadFloorBytes,
                         .headersDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs) });

    if (stream != nullptr && status != nullptr)
        *status = stream->getStatus();

    return stream;
}

juce::String vocalPath (const juce::String& vocalId, const juce::String& suffix)
{
    return "/api/plugin/v1/vocal/" + escape (vocalId) + suffix;
}

juce::String escape (const juce::String& text)
{
    return percentEncode (text, ",$_-.*!'()");
}

juce::String baseUrl()
{
    const auto chosen = chosenBaseUrl();
    return (chosen.isEmpty() ? juce::String (product::serviceUrl) : chosen).trimCharactersAtEnd ("/");
}

juce::String version()
{
    return product::version;
}

juce::String platform()
{
    // The service knows no other, so every build says this.
    return "win";
}

juce::String userAgent()
{
    return juce::String (product::name) + "/" + version() + " (" + platform() + ")";
}

juce::String deviceLabel()
{
    const auto name = computerName().trim();
    return name.isEmpty() ? "Tavrel plugin" : name;
}

void cancelAll()
{
    StreamRegistry::instance().cancelAll();
}

void clearCancel()
{
    StreamRegistry::instance().clearCancel();
}

bool isCancelled()
{
    return StreamRegistry::instance().isCancelled();
}
} // namespace tavrel::Api
