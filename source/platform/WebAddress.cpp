/*
 * Checks, compares, joins and escapes web addresses as plain text. Most of it rests on originOf(),
 * which cuts an address at the first slash, question mark or hash after its scheme; the rest is
 * then treated apart from the origin. resolveLocation() expects a web address as its base and
 * returns its result unchecked.
 */
#include "platform/WebAddress.h"

#include "platform/AsciiCase.h"

#include <algorithm>

namespace tavrel
{
namespace
{
/** Empty unless the address begins with a web scheme. */
juce::String schemeOf (const juce::String& address)
{
    // Gives the lower-case spelling, whose length equals that of the matched text, so callers can
    // use it as an offset.
    for (const auto* scheme : { "http://", "https://" })
        if (ascii::startsWithIgnoreCase (address, scheme))
            return scheme;

    return {};
}

/** Everything before the path. */
juce::String originOf (const juce::String& address)
{
    // The search starts behind the scheme, or its own slashes would end the origin at once.
    const auto end = address.indexOfAnyOf ("/?#", schemeOf (address).length());
    return end < 0 ? address : address.substring (0, end);
}

bool hasScheme (const juce::String& reference)
{
    // A colon marks a scheme only before any slash, question mark or hash: "mailto:x" has one,
    // "a/b:c" has none.
    const auto end = reference.indexOfAnyOf (":/?#");
    return end > 0 && reference[end] == ':';
}

bool isAsciiLetterOrDigit (char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}
} // namespace

bool isWebAddress (const juce::String& address)
{
    const auto scheme = schemeOf (address);
    const auto origin = originOf (address);
    // The byte is taken as unsigned, so that UTF-8 bytes from 0x80 up do not count as control
    // characters.
    const auto isControl = [] (unsigned char byte) { return byte < 0x20 || byte == 0x7f; };

    return scheme.isNotEmpty() && origin.length() > scheme.length() && ! origin.containsAnyOf (" \"\\")
           && std::ranges::none_of (std::string_view (address.toRawUTF8()), isControl);
}

bool haveSameOrigin (const juce::String& first, const juce::String& second)
{
    // Only ASCII letters may differ in case: a host that differs in any other letter is another host.
    return ascii::equalsIgnoreCase (originOf (first), originOf (second));
}

juce::String resolveLocation (const juce::String& from, const juce::String& location)
{
    if (hasScheme (location))
        return location;

    if (location.startsWith ("//"))
        return schemeOf (from) + location.substring (2);

    const auto origin = originOf (from);

    if (location.startsWithChar ('/'))
        return origin + location;

    const auto path = from.substring (origin.length()).initialSectionNotContaining ("?#");

    if (location.startsWithChar ('?'))
        return origin + path + location;

    // The last segment of the path gives way to the location: from "/a/b?x=1", "c" leads to
    // "/a/c". An empty path gives "/c".
    return origin + path.upToLastOccurrenceOf ("/", false, false) + "/" + location;
}

juce::String percentEncode (const juce::String& text, std::string_view keptPunctuation)
{
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;

    for (const auto byte : std::string_view (text.toRawUTF8()))
    {
        // Unsigned, because a negative char would give a negative index into the digits. The byte
        // 0xc3 becomes "%C3".
        const auto value = static_cast<unsigned char> (byte);

        if (isAsciiLetterOrDigit (byte) || keptPunctuation.find (byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += { '%', hexDigits[value / 16], hexDigits[value % 16] };
    }

    return encoded;
}

juce::String escapeAddress (const juce::String& address)
{
    const auto origin = originOf (address);
    // The percent sign is kept, so an existing "%20" is not encoded a second time.
    return origin + percentEncode (address.substring (origin.length()), "-._~:/?#[]@!$&'()*+,;=%");
}
} // namespace tavrel
