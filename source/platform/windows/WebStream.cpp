#include "platform/WebStream.h"

#include "platform/AsciiCase.h"
#include "platform/HeaderFields.h"
#include "platform/TransferBounds.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <windows.h>

#include <wininet.h>

namespace tavrel
{
namespace
{
constexpr DWORD maxHeaderBytes = 256 * 1024;
constexpr auto userAgentPrefix = "User-Agent:";

struct Target
{
    std::wstring host;
    std::wstring pathAndQuery;
    INTERNET_PORT port = 0;
    bool secure = false;
};

std::wstring piece (const wchar_t* start, DWORD length)
{
    return start != nullptr ? std::wstring (start, length) : std::wstring();
}

std::optional<Target> targetOf (const juce::String& address)
{
    // The fragment is no part of a request.
    const std::wstring text = address.upToFirstOccurrenceOf ("#", false, false).toWideCharPointer();

    // A length of 1 asks for a pointer into the text rather than for a copy.
    URL_COMPONENTSW parts {};
    parts.dwStructSize = sizeof (parts);
    parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = 1;

    if (! InternetCrackUrlW (text.c_str(), 0, 0, &parts)
        || (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS))
        return std::nullopt;

    Target target { .host = piece (parts.lpszHostName, parts.dwHostNameLength),
                    .pathAndQuery = piece (parts.lpszUrlPath, parts.dwUrlPathLength)
                                    + piece (parts.lpszExtraInfo, parts.dwExtraInfoLength),
                    .port = parts.nPort,
                    .secure = parts.nScheme == INTERNET_SCHEME_HTTPS };

    if (target.pathAndQuery.empty() || target.pathAndQuery.front() != L'/')
        target.pathAndQuery.insert (0, L"/");

    return target;
}

/** WinINet's own handles, opened and closed as one. Closing them from another thread ends a call that waits. */
struct Handles
{
    HINTERNET session = nullptr;
    HINTERNET connection = nullptr;
    HINTERNET request = nullptr;

    void close()
    {
        for (auto* handle : { &request, &connection, &session })
            if (*handle != nullptr)
                InternetCloseHandle (std::exchange (*handle, nullptr));
    }
};

/** Speaks WinINet itself, since juce::WebInputStream merges the reply's headers in a time that grows with the square
    of their number. WinINet's time-outs are per operation, so a watch of its own enforces the deadline and the floor,
    by closing the handles. */
class WinInetStream final : public WebStream
{
public:
    explicit WinInetStream (const WebRequest& request)
        : target (targetOf (request.address)),
          method (request.method.toWideCharPointer()),
          body (request.method == "POST" ? request.body.toStdString() : std::string()),
          timeoutMs (request.timeoutMs),
          bounds (request)
    {
        for (const auto& line : request.headerLines)
        {
            if (ascii::startsWithIgnoreCase (line, userAgentPrefix))
                userAgent = line.fromFirstOccurrenceOf (":", false, false).trim().toWideCharPointer();
            else
                headerText += (line + "\r\n").toWideCharPointer();
        }
    }

    ~WinInetStream() override
    {
        {
            const std::scoped_lock guard (lock);
            finished = true;
        }

        boundsChanged.notify_all();

        if (watch.joinable())
            watch.join();

        handles.close();
    }

    int connect() override
    {
        if (! target || ! open())
            return 0;

        watch = std::thread ([this] { watchBounds(); });

        const auto* sent = body.empty() ? nullptr : body.data();

        if (! HttpSendRequestW (currentRequest(), headerText.c_str(), static_cast<DWORD> (headerText.size()),
                                const_cast<char*> (sent), static_cast<DWORD> (body.size())))
            return 0;

        DWORD code = 0, size = sizeof (code);

        if (! HttpQueryInfoW (currentRequest(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &code, &size, nullptr)
            || ! readHeaders())
            return 0;

        {
            const std::scoped_lock guard (lock);
            bounds.headersArrived (TransferBounds::Clock::now());
        }

        boundsChanged.notify_all();
        return broken ? 0 : static_cast<int> (code);
    }

    juce::StringPairArray getHeaders() override { return headers.toPairs(); }

    int read (void* destination, int maxBytes) override
    {
        DWORD count = 0;

        if (ended)
            return 0;

        if (broken || ! InternetReadFile (currentRequest(), destination, static_cast<DWORD> (maxBytes), &count))
        {
            broken = true;
            return 0;
        }

        const std::scoped_lock guard (lock);

        // The body is whole unless a cut came first, and nothing that the watch or a cancel does later takes that back.
        if (count == 0)
        {
            ended = ! broken;
            boundsChanged.notify_all();
            return 0;
        }

        const auto now = TransferBounds::Clock::now();
        bounds.bodyArrived (count, now);

        // A peer that keeps sending meets the bounds too, not only one that falls silent.
        if (now >= bounds.cutOff())
            return cut();

        return static_cast<int> (count);
    }

    bool endedCleanly() override { return ended; }

    void cancel() override
    {
        const std::scoped_lock guard (lock);
        cut();
    }

private:
    bool open()
    {
        const std::scoped_lock guard (lock);

        if (broken)
            return false;

        handles.session = InternetOpenW (userAgent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);

        if (handles.session == nullptr)
            return false;

        DWORD disabled = 1, timeout = static_cast<DWORD> (timeoutMs);
        InternetSetOptionW (handles.session, INTERNET_OPTION_DISABLE_AUTODIAL, &disabled, sizeof (disabled));

        for (const auto option :
             { INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT })
            InternetSetOptionW (handles.session, option, &timeout, sizeof (timeout));

        handles.connection = InternetConnectW (handles.session, target->host.c_str(), target->port, nullptr, nullptr,
                                               INTERNET_SERVICE_HTTP, 0, 0);

        // Redirects are followed, and refused, by the caller. No cache, cookie or dialog of the system's takes part.
        const DWORD flags = INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE
                            | INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_AUTH
                            | (target->secure ? INTERNET_FLAG_SECURE : 0);

        if (handles.connection != nullptr)
            handles.request = HttpOpenRequestW (handles.connection, method.c_str(), target->pathAndQuery.c_str(),
                                                nullptr, nullptr, nullptr, flags, 0);

        return handles.request != nullptr;
    }

    HINTERNET currentRequest()
    {
        const std::scoped_lock guard (lock);
        return handles.request;
    }

    bool readHeaders()
    {
        DWORD size = 0;
        HttpQueryInfoW (currentRequest(), HTTP_QUERY_RAW_HEADERS_CRLF, nullptr, &size, nullptr);

        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size > maxHeaderBytes * sizeof (wchar_t))
            return false;

        std::wstring text (size / sizeof (wchar_t), L'\0');

        if (! HttpQueryInfoW (currentRequest(), HTTP_QUERY_RAW_HEADERS_CRLF, text.data(), &size, nullptr))
            return false;

        text.resize (size / sizeof (wchar_t));
        juce::StringArray lines;
        lines.addLines (juce::String (text.c_str()));

        for (const auto& line : lines)
            if (const auto colon = line.indexOfChar (':'); colon > 0 && ! line.startsWith ("HTTP/"))
                headers.add (line.substring (0, colon), trimHeaderText (line.substring (colon + 1)));

        return true;
    }

    /** Wakes when the stream goes, and at each moment at which the bounds may have been passed. */
    void watchBounds()
    {
        std::unique_lock guard (lock);

        while (! finished && ! broken && ! ended)
        {
            const auto cutOff = bounds.cutOff();

            if (TransferBounds::Clock::now() >= cutOff)
                cut();
            else if (cutOff == TransferBounds::Clock::time_point::max())
                boundsChanged.wait (guard);
            else
                boundsChanged.wait_until (guard, cutOff);
        }
    }

    /** Under the lock. */
    int cut()
    {
        broken = true;
        handles.close();
        return 0;
    }

    const std::optional<Target> target;
    const std::wstring method;
    const std::string body;
    const int timeoutMs;
    std::wstring userAgent;
    std::wstring headerText;

    std::mutex lock;
    std::condition_variable boundsChanged;
    TransferBounds bounds;
    Handles handles;
    std::atomic<bool> broken { false };
    std::atomic<bool> ended { false };
    bool finished = false;
    std::thread watch;

    HeaderFields headers;
};
} // namespace

std::unique_ptr<WebStream> WebStream::create (const WebRequest& request)
{
    return std::make_unique<WinInetStream> (request);
}
} // namespace tavrel
