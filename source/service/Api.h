#pragma once

#include "service/HttpStatus.h"

#include <juce_core/juce_core.h>

#include <chrono>
#include <optional>
#include <stop_token>

/** The one way to the web service. Requests and streams block, so they belong on a worker thread. */
namespace tavrel::Api
{
struct Response
{
    int status = http::noReply;

    /** Void when the body is empty, is not JSON, is too long or too costly to read, or ended early. */
    juce::var json;

    juce::String body;

    /** As received. Look a name up with fieldValue(), which ignores the case of ASCII letters whatever the locale. */
    juce::StringPairArray headers;

    /** The Retry-After header; 0 when it is missing or does not begin with a number. From 0 to a day. */
    double retryAfterSeconds() const;
};

/** The body of a download. */
class Stream : public juce::InputStream
{
public:
    /** True once the whole body has been read. It stays false after a cut connection, a time-out or a cancellation. */
    virtual bool isComplete() = 0;
};

/** The longest body that request() reads, unless the request names another. A longer one, or one whose length says
    that it will be longer, keeps its status but has no body and no JSON. */
inline constexpr size_t maxReplyBytes = 64 * 1024 * 1024;

/** The catalogue's reply grows with the service, and alone has a cap of its own: some 75,000 vocals whose peaks have
    three decimals, and 60,000 whose peaks are written in full. Its JSON's budget keeps its heap under a gigabyte. */
inline constexpr size_t maxCatalogueBytes = 256 * 1024 * 1024;

/** What a download has to bring in each stretch of its time-out. */
inline constexpr int downloadFloorBytes = 16 * 1024;

/** How long a request may wait for its reply's status line and headers, counted from its start, and then for each
    downloadFloorBytes of the body, unless the body ends first. A slow reply that keeps that pace has no limit. */
inline constexpr std::chrono::milliseconds requestLimit { 15'000 };

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

/** Only a POST carries the body. The stop token cancels this request alone. A reply that falls behind the limit,
    that is not whole by the deadline, when there is one, or that is cut short in any other way, is no reply; so is one
    whose reading was stopped by the token, by cancelAll() or by its thread being told to exit. A body beyond maxBytes
    keeps its status with no body and no JSON, and one whose JSON is malformed or would cost more to read than
    parseJson allows keeps its status and its body with no JSON: the service answered, and its answer is of no use. */
Response request (const juce::String& method, const juce::String& path, const juce::String& bodyText = {},
                  const juce::String& token = {}, const juce::StringPairArray& extraHeaders = {}, std::stop_token = {},
                  std::chrono::milliseconds limit = requestLimit, Deadline = std::nullopt,
                  size_t maxBytes = maxReplyBytes);

Response get (const juce::String& path, const juce::String& token = {}, const juce::StringPairArray& extraHeaders = {},
              size_t maxBytes = maxReplyBytes);

Response post (const juce::String& path, const juce::var& body, const juce::String& token = {}, std::stop_token = {},
               std::chrono::milliseconds limit = requestLimit, Deadline = std::nullopt);

/** A GET for "GET" and a POST for every other method, with "{}" in place of a void body. */
Response call (const juce::String& method, const juce::String& path, const juce::var& body, const juce::String& token);

/** Null when there was no reply; with a reply, a stream whatever the status. The address is used as the service spelt
    it. A "file" address is read, with status 0, only while TAVREL_API_BASE is set. The status line and the headers
    must arrive within the time-out of the start, across redirects, and the body fails when less than
    downloadFloorBytes arrive within the time-out, so that a peer cannot keep it alive a byte at a time. */
std::unique_ptr<Stream> openStream (const juce::String& url, int timeoutMs, int* status = nullptr);

/** "/api/plugin/v1/vocal/", the escaped id and the suffix, such as "/preview". */
juce::String vocalPath (const juce::String& vocalId, const juce::String& suffix);

/** Escapes a text for use as one path segment or one query value. */
juce::String escape (const juce::String&);

/** TAVREL_API_BASE, or else the built-in address, without a closing slash. */
juce::String baseUrl();

juce::String version();
juce::String platform();
juce::String userAgent();

/** The name under which the account page lists this computer. */
juce::String deviceLabel();

/** Ends every open transfer in the process, and refuses new ones until clearCancel(). */
void cancelAll();
void clearCancel();
bool isCancelled();
} // namespace tavrel::Api
