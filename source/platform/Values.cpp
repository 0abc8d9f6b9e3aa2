#include "platform/Values.h"

#include <cmath>
#include <limits>

namespace tavrel
{
namespace
{
template <typename Number>
Number saturate (double value)
{
    using Limits = std::numeric_limits<Number>;

    // The limits are compared before the cast, because casting a double that is out of range is
    // undefined. Equality counts as too large: the largest 64-bit integer rounds up to 2^63 as a
    // double, which no longer fits.
    if (value >= static_cast<double> (Limits::max()))
        return Limits::max();

    return value <= static_cast<double> (Limits::lowest()) ? Limits::lowest() : static_cast<Number> (value);
}

/** The length of the well-formed UTF-8 sequence at the front of the bytes, or 0. */
size_t sequenceLength (std::string_view bytes)
{
    const auto lead = static_cast<unsigned char> (bytes.front());

    if (lead < 0x80)
        return 1;

    const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;

    // Leads below 0xc2 are stray continuation bytes or overlong two-byte forms; those above 0xf4
    // would pass U+10FFFF.
    if (lead < 0xc2 || lead > 0xf4 || bytes.size() < length)
        return 0;

    // The mask keeps the lead's payload bits. For e2 82 ac it is 0x0f, and the code point grows
    // from 0x2 to 0x82 to 0x20ac.
    char32_t codePoint = lead & (0x7fu >> length);

    for (const auto byte : bytes.substr (1, length - 1))
    {
        if ((byte & 0xc0) != 0x80)
            return 0;

        codePoint = codePoint << 6 | (byte & 0x3f);
    }

    const auto overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const auto surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    return overlong || surrogate || codePoint > 0x10ffff ? 0 : length;
}
} // namespace

bool isNumber (const juce::var& value)
{
    return value.isInt() || value.isInt64() || value.isDouble();
}

double toDouble (const juce::var& value, double fallback)
{
    const auto number = static_cast<double> (value);
    // A void value converts to 0 and has to be told apart from a real 0, which is kept.
    return ! std::isfinite (number) || (number == 0.0 && value.isVoid()) ? fallback : number;
}

float toFloat (const juce::var& value, float fallback)
{
    return saturate<float> (toDouble (value, fallback));
}

int toInt (const juce::var& value, int fallback)
{
    return saturate<int> (toDouble (value, fallback));
}

juce::int64 toInt64 (const juce::var& value, juce::int64 fallback)
{
    // A 64-bit integer is returned directly, since a double would round it beyond 2^53.
    return value.isInt64() ? static_cast<juce::int64> (value)
                           : saturate<juce::int64> (toDouble (value, static_cast<double> (fallback)));
}

juce::String stringOrEmpty (const juce::var& value)
{
    return value.isString() ? value.toString() : juce::String();
}

const juce::Array<juce::var>& elementsOf (const juce::var& value)
{
    // Shared by all calls, so that a reference can be returned. Otherwise the reference leads into
    // the value's own array and must not outlive it.
    static const juce::Array<juce::var> none;
    return value.isArray() ? *value.getArray() : none;
}

juce::String textFromUtf8 (std::string_view bytes)
{
    bytes = bytes.substr (0, bytes.find ('\0'));

    std::string repaired;
    size_t copied = 0;

    for (size_t position = 0; position < bytes.size();)
    {
        if (const auto length = sequenceLength (bytes.substr (position)); length > 0)
        {
            position += length;
            continue;
        }

        // Copies the good stretch before the bad byte, then skips that one byte only. A sequence
        // cut short after e2 82 therefore gives two replacement characters.
        repaired.append (bytes.substr (copied, position - copied)).append ("\xef\xbf\xbd");
        copied = ++position;
    }

    if (bytes.empty())
        return {};

    // Text that needed no repair is copied once, into the string itself.
    if (copied == 0)
        return { juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size()) };

    repaired.append (bytes.substr (copied));
    return juce::String (juce::CharPointer_UTF8 (repaired.c_str()));
}
} // namespace tavrel
