/*
 * Fetches one preview in two steps, first its address and then the file, and judges the answer:
 * how long to pause and whether the preview itself is to blame.
 */
#include "library/app/PreviewReply.h"

#include "platform/Values.h"

namespace tavrel
{
namespace
{
constexpr int downloadTimeoutMs = 30'000;

constexpr int serverErrorPauseMs = 60'000;
constexpr int defaultRetrySeconds = 60;
constexpr int minRetrySeconds = 5;
constexpr int maxRetrySeconds = 600;

bool isServerError (int status)
{
    return status >= 500;
}
} // namespace

PreviewReply downloadPreview (const AudioCache& cache, const juce::String& id, const juce::String& updatedAt)
{
    PreviewReply reply { Api::get (Api::vocalPath (id, "/preview")) };
    const auto url = stringOrEmpty (reply.response.json["url"]);

    if (reply.response.status == http::ok && url.isNotEmpty())
        reply.stored = cache.download (id, CacheKind::preview, url, downloadTimeoutMs, updatedAt).existsAsFile();

    return reply;
}

int pauseAfter (const Api::Response& response, int usualPauseMs)
{
    if (response.status != http::tooManyRequests)
        return isServerError (response.status) ? serverErrorPauseMs : usualPauseMs;

    auto seconds = static_cast<int> (response.retryAfterSeconds());

    // Without a usable retryAfterSeconds the body's retry_after counts, or else 60 s. A body that
    // asks for 900 s gives 600,000 ms, a header value of 2 gives 5,000.
    if (seconds < 1)
        seconds = toInt (response.json["retry_after"], defaultRetrySeconds);

    return juce::jlimit (minRetrySeconds, maxRetrySeconds, seconds) * 1000;
}

bool blamesThePreview (int status)
{
    // A 404 counts against the preview, and so does a 200 whose download failed; a 503 does not.
    return status != http::noReply && status != http::upgradeRequired && status != http::tooManyRequests
           && ! isServerError (status);
}
} // namespace tavrel
