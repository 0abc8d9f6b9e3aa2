#pragma once

#include <juce_core/juce_core.h>

namespace tavrel::test
{
/** The stand-in service that tests/host/with-standin started beside this program, driven through its controls. A
    failed call fails the test. */
namespace service
{
/** The base address, for TAVREL_API_BASE. */
juce::String address();

/** The path prefixes of the service, as docs/service-api.md gives them. */
inline constexpr auto catalog = "/api/plugin/v1/catalog";
inline constexpr auto vocal = "/api/plugin/v1/vocal/";
inline constexpr auto previewAudio = "/audio/preview/";

enum class Delivery
{
    stallBeforeHeaders,
    stallInBody
};

/** Every request whose target begins with the prefix is held until release(), or for ever. */
void stall (const juce::String& targetPrefix, Delivery);
void clearFaults();
void release();
int numStalled();

/** How many requests have arrived whose target begins with the prefix. */
int numRequests (const juce::String& targetPrefix);
} // namespace service
} // namespace tavrel::test
