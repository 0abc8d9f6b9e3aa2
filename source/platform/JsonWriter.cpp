/*
 * Writes a juce::var or a list of members as indented JSON with CRLF line ends. Both toJsonText()
 * overloads start at indent 0 and own the string that all the writers append to. appendValue()
 * picks the writer by type, and the array and object writers call it again for what they hold, two
 * spaces deeper. Doubles are formatted here, while texts, integers and the other plain values go
 * through toJsonLine().
 */
#include "platform/Json.h"

#include <charconv>
#include <cmath>

namespace tavrel
{
namespace
{
constexpr size_t indentStep = 2;
constexpr int maxDecimalPlaces = 15;

void appendNumber (std::string& text, double number)
{
    if (! std::isfinite (number))
    {
        text += "null";
        return;
    }

    // Room for the sign, the digits of the largest double, the point and the decimals.
    char digits[std::numeric_limits<double>::max_exponent10 + maxDecimalPlaces + 3];
    auto* end = std::to_chars (digits, std::end (digits), number, std::chars_format::fixed, maxDecimalPlaces).ptr;

    // Fixed format with 15 decimals puts a point in every number, so this stops at the latest one
    // digit after it: 0.5 comes as 0.500000000000000 and shrinks to 0.5, while 2.0 keeps its last
    // zero and still reads as a floating-point number.
    while (end[-1] == '0' && end[-2] != '.')
        --end;

    text.append (digits, static_cast<size_t> (end - digits));
}

void appendValue (std::string& text, const juce::var&, size_t indent);

void startLine (std::string& text, size_t indent)
{
    text.append ("\r\n").append (indent, ' ');
}

void appendArray (std::string& text, const juce::Array<juce::var>& elements, size_t indent)
{
    text += '[';

    for (const auto& element : elements)
    {
        if (&element != elements.begin())
            text += ',';

        startLine (text, indent + indentStep);
        appendValue (text, element, indent + indentStep);
    }

    // An empty array stays "[]" on one line.
    if (! elements.isEmpty())
        startLine (text, indent);

    text += ']';
}

juce::String nameOf (const juce::NamedValueSet::NamedValue& member)
{
    return member.name.toString();
}

juce::String nameOf (const JsonMember& member)
{
    return member.name;
}

template <typename Members>
void appendObject (std::string& text, const Members& members, size_t indent)
{
    text += '{';

    for (const auto& member : members)
    {
        if (&member != &*std::begin (members))
            text += ',';

        startLine (text, indent + indentStep);
        // The name becomes a juce::var holding a string, so it is quoted and escaped just as a
        // text value is.
        appendValue (text, nameOf (member), indent);
        text += ": ";
        appendValue (text, member.value, indent + indentStep);
    }

    startLine (text, indent);
    text += '}';
}

void appendValue (std::string& text, const juce::var& value, size_t indent)
{
    if (value.isDouble())
        appendNumber (text, value);
    else if (const auto* elements = value.getArray())
        appendArray (text, *elements, indent);
    else if (auto* object = value.getDynamicObject())
        appendObject (text, object->getProperties(), indent);
    else
        text += toJsonLine (value).toRawUTF8();
}
} // namespace

std::string toJsonText (const juce::var& value)
{
    std::string text;
    appendValue (text, value, 0);
    return text;
}

std::string toJsonText (const JsonMembers& members)
{
    std::string text;
    appendObject (text, members, 0);
    return text;
}
} // namespace tavrel
