#include "platform/Json.h"
#include "platform/Values.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <unordered_map>

namespace tavrel
{
namespace
{
constexpr int maxDepth = 64;
constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";
constexpr char32_t replacementCharacter = 0xfffd;

// Often enough to end within a millisecond or so of the signal, seldom enough to cost nothing.
constexpr int valuesBetweenStopChecks = 4096;

// Up to this many members, a linear search finds a name sooner than a hash would.
constexpr int membersSearchedInPlace = 16;

/** Looks a name up by its bytes in the text, without making a string of them for each member. */
struct NameHash
{
    using is_transparent = void;

    size_t operator() (std::string_view name) const { return std::hash<std::string_view>() (name); }
};

/** Each read moves past what it read, and is false when the text there is malformed, when the document has cost more
    than it may, or when the reader has been told to stop: `outcome` then says which. */
class Reader
{
public:
    Reader (std::string_view json, const std::function<bool()>& stop)
        : position (json.data()),
          end (json.data() + json.size()),
          shouldStop (stop),
          maxComparisons (maxJsonComparisons + static_cast<juce::int64> (json.size()))
    {
    }

    JsonOutcome outcome = JsonOutcome::malformed;

    bool readValue (juce::var& value, int depth)
    {
        if (++numValues % valuesBetweenStopChecks == 0 && shouldStop != nullptr && shouldStop())
            return fail (JsonOutcome::stopped);

        skipSpace();

        switch (peek())
        {
            case '{': return depth < maxDepth && readObject (value, depth + 1);
            case '[': return depth < maxDepth && readArray (value, depth + 1);
            case '"': return readString (value);
            case 't': value = true; return skip ("true");
            case 'f': value = false; return skip ("false");
            case 'n': return skip ("null");
            default: return readNumber (value);
        }
    }

    /** The members of an object at the top, in a list of their own. */
    bool readMembers (JsonMembers& members)
    {
        skipSpace();

        if (peek() != '{')
            return false;

        std::unordered_map<juce::String, size_t> places;

        const auto readMember = [&]
        {
            std::string_view name;

            if (! readText (name))
                return false;

            auto text = textFromUtf8 (name);
            juce::var member;

            // As deep as the members of any object at the top.
            constexpr int memberDepth = 1;

            if (! skipPunctuation (':') || ! readValue (member, memberDepth))
                return false;

            if (text.isEmpty())
                return true;

            if (const auto [place, isNew] = places.emplace (text, members.size()); ! isNew)
                members[place->second].value = std::move (member);
            else
                members.push_back ({ std::move (text), std::move (member) });

            return true;
        };

        return readItems ('}', readMember);
    }

private:
    /** The items between a pair of brackets. A comma after the last one is let through. */
    template <typename ReadItem>
    bool readItems (char closingBracket, ReadItem&& readItem)
    {
        ++position;

        while (! skipPunctuation (closingBracket))
        {
            if (! readItem())
                return false;

            if (! skipPunctuation (','))
                return skipPunctuation (closingBracket);
        }

        return true;
    }

    bool readObject (juce::var& value, int depth)
    {
        value = jsonObject();
        auto& members = value.getDynamicObject()->getProperties();
        std::unordered_map<const void*, int> places;

        const auto readMember = [&]
        {
            std::string_view name;

            if (! readText (name))
                return false;

            // A juce::Identifier cannot be empty. The name is pooled first, since the value's strings reuse its bytes.
            const auto* identifier = name.empty() ? nullptr : pooledName (name);
            juce::var member;

            if ((! name.empty() && identifier == nullptr) || ! skipPunctuation (':') || ! readValue (member, depth))
                return false;

            if (identifier == nullptr)
                return true;

            if (auto* existing = findMember (members, places, *identifier))
            {
                *existing = std::move (member);
                return true;
            }

            // JUCE's set looks the name up among all the members before it once more.
            numComparisons += members.size();

            if (numComparisons > maxComparisons)
                return fail (JsonOutcome::tooCostly);

            members.set (*identifier, std::move (member));

            if (! places.empty())
                places.emplace (placeOf (*identifier), members.size() - 1);

            return true;
        };

        return readItems ('}', readMember);
    }

    /** Each distinct name of the document is made once: JUCE keeps every juce::Identifier of the process in one
        sorted array, and a new one costs a search and an insertion there. */
    const juce::Identifier* pooledName (std::string_view name)
    {
        const auto found = names.find (name);

        if (found != names.end())
            return &found->second;

        if (static_cast<int> (names.size()) >= maxJsonNames)
        {
            fail (JsonOutcome::tooCostly);
            return nullptr;
        }

        return &names.emplace (std::string (name), juce::Identifier (textFromUtf8 (name))).first->second;
    }

    /** A name that came before, whose value the new one replaces, without a search through a large object. */
    static juce::var* findMember (juce::NamedValueSet& members, std::unordered_map<const void*, int>& places,
                                  const juce::Identifier& name)
    {
        if (members.size() <= membersSearchedInPlace)
            return members.getVarPointer (name);

        if (places.empty())
            for (int index = 0; index < members.size(); ++index)
                places.emplace (placeOf (members.getName (index)), index);

        const auto found = places.find (placeOf (name));
        return found != places.end() ? members.getVarPointerAt (found->second) : nullptr;
    }

    /** Two identifiers are equal when they share their pooled text. */
    static const void* placeOf (const juce::Identifier& name) { return name.getCharPointer().getAddress(); }

    bool fail (JsonOutcome why)
    {
        outcome = why;
        return false;
    }

    bool readArray (juce::var& value, int depth)
    {
        value = juce::Array<juce::var>();
        auto& elements = *value.getArray();

        const auto readElement = [&]
        {
            elements.add (juce::var());
            return readValue (elements.getReference (elements.size() - 1), depth);
        };

        return readItems (']', readElement);
    }

    bool readNumber (juce::var& value)
    {
        const auto* start = position;
        const auto* digits = start + (peek() == '-' ? 1 : 0);
        const auto* afterDigits = std::find_if (digits, end, [] (char c) { return c < '0' || c > '9'; });

        if (afterDigits == digits)
            return false;

        position = afterDigits;
        const auto isWhole = peek() != '.' && peek() != 'e' && peek() != 'E';

        if (juce::int64 whole = 0; isWhole && std::from_chars (start, end, whole).ec == std::errc())
        {
            value = std::in_range<int> (whole) ? juce::var (static_cast<int> (whole)) : juce::var (whole);
            return true;
        }

        auto number = 0.0;
        const auto result = std::from_chars (start, end, number);
        position = result.ptr;

        // One value out of a double's range costs that value, not the document: too large reads as null, its
        // property then taking its default, and too near 0 as 0.
        if (result.ec == std::errc::result_out_of_range)
        {
            value = isTooLarge ({ start, result.ptr }) ? juce::var() : juce::var (0.0);
            return true;
        }

        value = number;
        return result.ec == std::errc();
    }

    /** Of a number in JSON's form, from the place of its first significant digit and its exponent. */
    static bool isTooLarge (std::string_view number)
    {
        const auto exponentStart = std::min (number.find_first_of ("eE"), number.size());
        const auto mantissa = number.substr (0, exponentStart);
        const auto point = std::min (mantissa.find ('.'), mantissa.size());
        const auto firstDigit = mantissa.find_first_of ("123456789");

        if (firstDigit == mantissa.npos)
            return false;

        auto power = firstDigit < point ? static_cast<long long> (point - firstDigit)
                                        : -static_cast<long long> (firstDigit - point);

        if (exponentStart < number.size())
        {
            auto exponent = number.substr (exponentStart + 1);
            const auto isNegative = exponent.starts_with ('-');
            exponent.remove_prefix (isNegative || exponent.starts_with ('+') ? 1 : 0);

            // An exponent too long to read is beyond what the digits of any mantissa in memory could make up for.
            constexpr long long longestMantissa = 1LL << 48;
            auto magnitude = longestMantissa;
            std::ignore = std::from_chars (exponent.data(), exponent.data() + exponent.size(), magnitude);
            magnitude = std::min (magnitude, longestMantissa);
            power += isNegative ? -magnitude : magnitude;
        }

        return power > 0;
    }

    bool readString (juce::var& value)
    {
        std::string_view text;

        if (! readText (text))
            return false;

        value = textFromUtf8 (text);
        return true;
    }

    /** The bytes of a string, escapes undone. They stay valid until the next string is read. */
    bool readText (std::string_view& text)
    {
        if (! skipPunctuation ('"'))
            return false;

        for (bytes.clear();;)
        {
            const auto* runEnd =
                std::find_if (position, end, [] (char c) { return c == '"' || c == '\\' || c == '\0'; });
            const std::string_view run (position, static_cast<size_t> (runEnd - position));
            position = runEnd;

            if (peek() == '"')
            {
                ++position;

                // Most strings hold no escape, and are taken straight from the text, so a long one is not copied.
                text = bytes.empty() ? run : std::string_view (bytes.append (run));
                return true;
            }

            if (peek() != '\\')
                return false;

            bytes.append (run);
            ++position;

            if (! readEscape())
                return false;
        }
    }

    bool readEscape()
    {
        constexpr std::string_view letters = "abfnrt", meanings = "\a\b\f\n\r\t";

        if (peek() == '\0')
            return false;

        if (const auto letter = *position++; letter != 'u')
        {
            const auto index = letters.find (letter);
            bytes += index == letters.npos ? letter : meanings[index];
            return true;
        }

        auto character = readCodeUnit();

        if (! character)
            return false;

        if (*character >= 0xd800 && *character < 0xdc00)
            character = readSecondHalfOf (*character);
        else if (*character == 0 || (*character >= 0xdc00 && *character <= 0xdfff))
            character = replacementCharacter;

        bytes += juce::String::charToString (static_cast<juce::juce_wchar> (*character)).toRawUTF8();
        return true;
    }

    char32_t readSecondHalfOf (char32_t highSurrogate)
    {
        const auto* start = position;

        if (const auto low = skip ("\\u") ? readCodeUnit() : std::nullopt; low && *low >= 0xdc00 && *low <= 0xdfff)
            return 0x10000 + ((highSurrogate - 0xd800) << 10) + (*low - 0xdc00);

        position = start;
        return replacementCharacter;
    }

    std::optional<char32_t> readCodeUnit()
    {
        constexpr auto length = 4;
        unsigned unit = 0;

        if (end - position < length || std::from_chars (position, position + length, unit, 16).ptr != position + length)
            return std::nullopt;

        position += length;
        return unit;
    }

    void skipSpace()
    {
        position = std::find_if (position, end, [] (char c) { return c != ' ' && (c < '\t' || c > '\r'); });
    }

    bool skipPunctuation (char character)
    {
        skipSpace();
        const auto found = peek() == character;
        position += found ? 1 : 0;
        return found;
    }

    bool skip (std::string_view word)
    {
        const auto found = std::string_view (position, end).starts_with (word);
        position += found ? word.size() : 0;
        return found;
    }

    char peek() const { return position != end ? *position : '\0'; }

    const char* position;
    const char* const end;
    const std::function<bool()>& shouldStop;
    std::string bytes;
    std::unordered_map<std::string, juce::Identifier, NameHash, std::equal_to<>> names;
    const juce::int64 maxComparisons;
    juce::int64 numComparisons = 0;
    juce::int64 numValues = 0;
};
} // namespace

ParsedJson parseJson (std::string_view text, const std::function<bool()>& shouldStop)
{
    if (text.starts_with (byteOrderMark))
        text.remove_prefix (byteOrderMark.size());

    Reader reader (text, shouldStop);
    ParsedJson parsed;

    if (! reader.readValue (parsed.value, 0) || ! (parsed.value.isArray() || isJsonObject (parsed.value)))
        return { .outcome = reader.outcome };

    parsed.outcome = JsonOutcome::read;
    return parsed;
}

juce::var parseJson (std::string_view text)
{
    return parseJson (text, nullptr).value;
}

JsonMembers parseJsonMembers (std::string_view text)
{
    if (text.starts_with (byteOrderMark))
        text.remove_prefix (byteOrderMark.size());

    JsonMembers members;
    return Reader (text, nullptr).readMembers (members) ? members : JsonMembers();
}
} // namespace tavrel
