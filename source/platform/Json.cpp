#include "platform/Json.h"

#include "platform/Values.h"
#include "platform/WholeFile.h"

#include <charconv>

namespace tavrel
{
namespace
{
constexpr int maxDepth = 64;
constexpr size_t maxIntegerDigits = 18;
constexpr size_t maxExponentDigits = 4;
constexpr size_t escapeLength = 6;
constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";

/** Rewrites JSON text into a form that JUCE's parser reads correctly, or rejects it. That parser recurses without
    limit, wraps long integers and turns an escaped surrogate pair into invalid UTF-8. */
class Sanitiser
{
public:
    explicit Sanitiser (std::string_view json) : text (json) { result.reserve (text.size()); }

    std::optional<std::string> run()
    {
        while (position < text.size())
            if (! scanToken())
                return std::nullopt;

        replace (0, {});
        return std::move (result);
    }

private:
    bool scanToken()
    {
        if (isDigit (peek()))
            return scanNumber();

        switch (text[position++])
        {
            case '[':
            case '{': return ++depth <= maxDepth;
            case ']':
            case '}': return --depth >= 0;
            case '"': return scanString();
            // JUCE takes single quotes for strings too, inside which brackets would be miscounted.
            case '\'': return false;
            default: return true;
        }
    }

    bool scanNumber()
    {
        const auto integerDigits = skipDigits();
        const auto hasFraction = skip ('.');
        skipDigits();

        if (skip ('e') || skip ('E'))
        {
            std::ignore = skip ('+') || skip ('-');
            return integerDigits <= maxIntegerDigits && skipDigits() <= maxExponentDigits;
        }

        if (integerDigits > maxIntegerDigits && ! hasFraction)
            replace (0, ".0");

        return true;
    }

    bool scanString()
    {
        while (position < text.size())
        {
            if (skip ('"'))
                return true;

            if (const auto unit = escapedUnitAt (position))
                scanEscape (*unit);
            else
                position += peek() == '\\' ? 2 : 1;
        }

        return false;
    }

    void scanEscape (char32_t unit)
    {
        const auto isSurrogate = unit >= 0xd800 && unit <= 0xdfff;
        const auto next = escapedUnitAt (position + escapeLength).value_or (0);

        if (isSurrogate && unit < 0xdc00 && next >= 0xdc00 && next <= 0xdfff)
            replaceWithCharacter (2 * escapeLength, 0x10000 + ((unit - 0xd800) << 10) + (next - 0xdc00));
        else if (isSurrogate || unit == 0)
            replaceWithCharacter (escapeLength, 0xfffd);
        else
            position += escapeLength;
    }

    std::optional<char32_t> escapedUnitAt (size_t start) const
    {
        if (start + escapeLength > text.size() || text[start] != '\\' || text[start + 1] != 'u')
            return std::nullopt;

        const auto* end = text.data() + start + escapeLength;
        unsigned unit = 0;
        return std::from_chars (end - 4, end, unit, 16).ptr == end ? std::optional<char32_t> (unit) : std::nullopt;
    }

    void replaceWithCharacter (size_t length, char32_t character)
    {
        replace (length, juce::String::charToString (static_cast<juce::juce_wchar> (character)).toRawUTF8());
    }

    void replace (size_t length, std::string_view replacement)
    {
        result.append (text.substr (copied, position - copied)).append (replacement);
        position += length;
        copied = position;
    }

    size_t skipDigits()
    {
        const auto start = position;

        while (isDigit (peek()))
            ++position;

        return position - start;
    }

    bool skip (char character)
    {
        const auto found = peek() == character;
        position += found ? 1 : 0;
        return found;
    }

    char peek() const { return position < text.size() ? text[position] : '\0'; }
    static bool isDigit (char character) { return character >= '0' && character <= '9'; }

    const std::string_view text;
    std::string result;
    size_t position = 0;
    size_t copied = 0;
    int depth = 0;
};
} // namespace

juce::var parseJson (std::string_view text)
{
    if (text.starts_with (byteOrderMark))
        text.remove_prefix (byteOrderMark.size());

    const auto sanitised = Sanitiser (text).run();
    juce::var value;
    return sanitised && juce::JSON::parse (textFromUtf8 (*sanitised), value).wasOk() ? value : juce::var();
}

juce::var readJsonFile (const juce::File& file)
{
    const auto content = readWholeFile (file);
    return content ? parseJson ({ content->begin(), content->getSize() }) : juce::var();
}

bool writeJsonFile (const juce::File& file, const juce::var& value)
{
    return writeWholeFile (file, juce::JSON::toString (value));
}

juce::String toJsonLine (const juce::var& value)
{
    return juce::JSON::toString (value, true);
}

juce::var jsonObject (std::initializer_list<juce::NamedValueSet::NamedValue> properties)
{
    juce::DynamicObject::Ptr object = new juce::DynamicObject;

    for (const auto& property : properties)
        object->setProperty (property.name, property.value);

    return object.get();
}

bool isJsonObject (const juce::var& value)
{
    return value.getDynamicObject() != nullptr;
}

juce::var stringOrNull (const juce::String& text)
{
    return text.isEmpty() ? juce::var() : juce::var (text);
}
} // namespace tavrel
