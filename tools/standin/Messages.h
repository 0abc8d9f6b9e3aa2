#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <optional>
#include <string>

namespace tavrel::standin
{
using Headers = std::map<std::string, std::string>;

struct Request
{
    juce::String method;

    /** The path and query as they were sent, escapes and all. */
    juce::String target;

    /** Looked up without regard to case. */
    juce::StringPairArray headers;

    juce::String body;
};

struct Reply
{
    /** 0 when nothing answered. */
    int status = 0;
    std::string body;
    Headers headers;
};

struct UsageEvent
{
    juce::String kind, vocalId, at;
};

/** A departure from the honest reply: `{ .status = 429, .headers = { { "Retry-After", "7" } }, .times = 1 }`. */
struct Fault
{
    enum class Delivery
    {
        whole,

        /** The reply is worked out at once and held back until the stall is released. */
        stallBeforeHeaders,

        /** The headers and half of the body are sent, and the rest when the stall is released. */
        stallInBody,

        /** The headers promise the whole body, and the connection closes after half of it. */
        cutBody,

        /** The headers, and then the body a byte at a time, for as long as a peer that is merely slow could take. */
        drip
    };

    /** With a status the request never reaches the service, so it changes nothing, and the body defaults to "{}". */
    std::optional<int> status;

    /** Added to the reply's own, or in place of those of the same name. */
    Headers headers;

    std::optional<std::string> body;
    Delivery delivery = Delivery::whole;

    /** How many requests it meets. Without a number: all of them, until it is cleared. */
    std::optional<int> times;
};

/** The paths, to use as prefixes for faults and recorded requests. */
namespace paths
{
inline constexpr auto device = "/api/plugin/device";
inline constexpr auto token = "/api/plugin/token";
inline constexpr auto me = "/api/plugin/v1/me";
inline constexpr auto catalog = "/api/plugin/v1/catalog";
inline constexpr auto version = "/api/plugin/v1/version";
inline constexpr auto events = "/api/plugin/v1/events";
inline constexpr auto handoff = "/api/plugin/v1/handoff";

/** Followed by the id and "/preview", "/claim" or "/file". */
inline constexpr auto vocal = "/api/plugin/v1/vocal/";

/** The audio itself, followed by the id. */
inline constexpr auto previewAudio = "/audio/preview/";
inline constexpr auto fullAudio = "/audio/full/";
} // namespace paths
} // namespace tavrel::standin
