#pragma once

#include <juce_core/juce_core.h>

/** Addresses stay plain text: juce::URL takes a query apart and spells it anew, which breaks a signed address. */
namespace tavrel
{
/** An http or https address with a host and without control characters. */
bool isWebAddress (const juce::String&);

/** Whether two web addresses agree in scheme, host and port. */
bool haveSameOrigin (const juce::String&, const juce::String&);

/** Where a Location header leads from the web address that sent it. */
juce::String resolveLocation (const juce::String& from, const juce::String& location);

/** Percent-encodes every UTF-8 byte but ASCII letters, digits and the given punctuation. */
juce::String percentEncode (const juce::String&, std::string_view keptPunctuation);

/** Percent-encodes only what no address may hold, such as spaces and quotation marks. The host is left alone. */
juce::String escapeAddress (const juce::String&);
} // namespace tavrel
