#pragma once

#include "platform/WebStream.h"
#include "service/Api.h"

#include <optional>

namespace tavrel
{
/** The reply to one request. It is cancelled through the StreamRegistry, or by its own stop token. */
class TrackedStream final : public Api::Stream
{
public:
    /** Sends the request and waits for the reply's headers. */
    TrackedStream (const WebRequest&, std::stop_token);
    ~TrackedStream() override;

    int getStatus() const { return status; }
    const juce::StringPairArray& getHeaders() const { return headers; }

    bool isComplete() override;
    juce::int64 getTotalLength() override;
    bool isExhausted() override { return exhausted; }
    int read (void* destination, int maxBytes) override;
    juce::int64 getPosition() override { return position; }

    /** Forwards only. */
    bool setPosition (juce::int64) override;

private:
    const std::unique_ptr<WebStream> inner;
    const std::stop_callback<std::function<void()>> cancelOnStop;

    int status = http::noReply;
    juce::StringPairArray headers;
    juce::int64 position = 0;
    bool exhausted = false;

    JUCE_DECLARE_NON_COPYABLE (TrackedStream)
};

/** Follows up to three redirects, to web addresses only, and gives the "Authorization" header to none but the first
    origin. Null when no reply came at the end of them. */
std::unique_ptr<TrackedStream> openWebStream (WebRequest, std::stop_token = {});
} // namespace tavrel
