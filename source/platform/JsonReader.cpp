#include "platform/Json.h"
#include "platform/KeyedHash.h"
#include "platform/Values.h"

#include <algorithm>
#include <array>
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

/** Bytes of text and comparisons between two questions of whether to stop: often enough to end within a millisecond
    or so of the signal, seldom enough to cost nothing. */
constexpr juce::int64 workBetweenStopChecks = 1 << 16;

// Up to this many members, a linear search finds a name sooner than a hash would.
constexpr int membersSearchedInPlace = 16;

/** What JUCE takes for a value on the heap, as the reader counts it: a slot in its array or object, the allocator's
    share of each block, JUCE's own object for an array or an object, and a string's count and length before its
    text. */
constexpr juce::int64 slotBytes = sizeof (juce::var);
constexpr juce::int64 memberBytes = sizeof (juce::NamedValueSet::NamedValue);
constexpr juce::int64 blockBytes = 16;
constexpr juce::int64 containerBytes = 32 + blockBytes;
constexpr juce::int64 stringBytes = 16 + blockBytes;

/** Looks a name up by its bytes in the text, without making a string of them for each member. */
struct NameHash
{
    using is_transparent = void;

    size_t operator() (std::string_view name) const { return keyedHash (name); }
};

/** Counts its comparisons in the document's budget, whatever the hash. */
struct NameEquals
{
    using is_transparent = void;

    bool operator() (std::string_view a, std::string_view b) const
    {
        ++*numComparisons;
        return a == b;
    }

    juce::int64* numComparisons;
};

/** The same for the names of a list of members, which are kept as text. */
struct TextHash
{
    size_t operator() (const juce::String& text) const
    {
        return keyedHash ({ text.toRawUTF8(), text.getNumBytesAsUTF8() });
    }
};

/** JUCE's own growth of an array that has to hold one more than it can: half as much again, and 8. */
int grownCapacity (int capacity)
{
    const auto needed = capacity + 1;
    return (needed + needed / 2 + 8) & ~7;
}

/** Without a juce::String for each escape, which a long string of them would spend most of its time making. */
void appendUtf8 (std::string& bytes, char32_t character)
{
    const auto continuation = [] (char32_t bits) { return static_cast<char> (0x80 | (bits & 0x3f)); };

    if (character < 0x80)
        bytes += static_cast<char> (character);
    else if (character < 0x800)
        bytes += { static_cast<char> (0xc0 | (character >> 6)), continuation (character) };
    else if (character < 0x10000)
        bytes +=
            { static_cast<char> (0xe0 | (character >> 12)), continuation (character >> 6), continuation (character) };
    else
        bytes += { static_cast<char> (0xf0 | (character >> 18)), continuation (character >> 12),
                   continuation (character >> 6), continuation (character) };
}

/** Each read moves past what it read, and is false when the text there is malformed, when the document has cost more
    than it may, or when the reader has been told to stop: `outcome` then says which. */
class Reader
{
public:
    Reader (std::string_view json, const std::function<bool()>& stop)
        : start (json.data()),
          position (json.data()),
          end (json.data() + json.size()),
          shouldStop (stop),
          maxComparisons (maxJsonComparisons + static_cast<juce::int64> (json.size())),
          maxHeapBytes (maxJsonHeapBytes + static_cast<juce::int64> (json.size() + json.size() / 2))
    {
    }

    JsonOutcome outcome = JsonOutcome::malformed;

    bool readValue (juce::var& value, int depth)
    {
        if (! mayGoOn())
            return false;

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

        std::unordered_map<juce::String, size_t, TextHash> places;

        // As deep as the members of any object at the top.
        constexpr int memberDepth = 1;

        const auto take = [&] (juce::String&& text, juce::var&& member)
        {
            if (const auto [place, isNew] = places.emplace (text, members.size()); ! isNew)
                members[place->second].value = std::move (member);
            else
                members.push_back ({ std::move (text), std::move (member) });

            return true;
        };

        return readMembersOf (
            memberDepth, [] (std::string_view name) { return std::optional (textFromUtf8 (name)); }, take);
    }

    /** Nothing but white space is left. */
    bool isAtEnd()
    {
        skipSpace();
        return position == end;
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
        if (! spend (containerBytes))
            return false;

        value = jsonObject();
        auto& members = value.getDynamicObject()->getProperties();
        std::unordered_map<const void*, int> places;
        auto capacity = 0;

        // A juce::Identifier cannot be empty, and no empty name comes this far.
        const auto keyOf = [this] (std::string_view name)
        {
            const auto* identifier = name.empty() ? nullptr : pooledName (name);
            return name.empty() || identifier != nullptr ? std::optional (identifier) : std::nullopt;
        };

        const auto take = [&] (const juce::Identifier* identifier, juce::var&& member)
        {
            if (auto* existing = findMember (members, places, *identifier))
            {
                *existing = std::move (member);
                return true;
            }

            // JUCE's set looks the name up among all the members before it once more.
            numComparisons += members.size();

            if (numComparisons > maxComparisons)
                return fail (JsonOutcome::tooCostly);

            if (members.size() == capacity)
            {
                const auto grown = grownCapacity (capacity);

                if (! spend ((grown - capacity) * memberBytes + (capacity == 0 ? blockBytes : 0)))
                    return false;

                capacity = grown;
            }

            members.set (*identifier, std::move (member));

            if (! places.empty())
                places.emplace (placeOf (*identifier), members.size() - 1);

            return true;
        };

        return readMembersOf (depth, keyOf, take);
    }

    /** The members between a pair of braces, whether of an object or of the list at the top. Each name is made into
        its key before its value is read, since the value's strings may reuse the name's bytes: `keyOf` gives nothing
        when the name cannot be had, and `take` then places the member. A member of an empty name is left out. */
    template <typename KeyOf, typename Take>
    bool readMembersOf (int depth, KeyOf&& keyOf, Take&& take)
    {
        const auto readMember = [&]
        {
            std::string_view name;

            if (! readText (name))
                return false;

            auto key = keyOf (name);
            juce::var member;

            if (! key || ! skipPunctuation (':') || ! readValue (member, depth))
                return false;

            return name.empty() || take (std::move (*key), std::move (member));
        };

        return readItems ('}', readMember);
    }

    /** Each distinct name of the document is made once: JUCE keeps every juce::Identifier of the process in one
        sorted array, and a new one costs a search and an insertion there. */
    const juce::Identifier* pooledName (std::string_view name)
    {
        const auto found = names.find (name);

        // The search's comparisons count too, in case names land together whatever the hash.
        if (numComparisons > maxComparisons)
        {
            fail (JsonOutcome::tooCostly);
            return nullptr;
        }

        if (found != names.end())
            return &found->second;

        numNameBytes += name.size();

        if (static_cast<int> (names.size()) >= maxJsonNames || numNameBytes > maxJsonNameBytes)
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

    /** Asks whether to stop once enough has been done since it last asked. */
    bool mayGoOn()
    {
        const auto work = (position - start) + numComparisons;

        if (work < nextStopCheck)
            return true;

        nextStopCheck = work + workBetweenStopChecks;
        return shouldStop == nullptr || ! shouldStop() || fail (JsonOutcome::stopped);
    }

    /** Counts what is about to be taken on the heap. */
    bool spend (juce::int64 numBytes)
    {
        heapBytes += numBytes;
        return heapBytes <= maxHeapBytes || fail (JsonOutcome::tooCostly);
    }

    /** The elements are gathered in a list that each depth keeps for the whole read, since only one array at a time is
        open there, and are then moved into an array of their exact number: JUCE's arrays grow by half as much again
        and 8, so that a catalogue's 200 peaks would take 254 places and an array of one element 8. */
    bool readArray (juce::var& value, int depth)
    {
        auto& gathered = elementsAt[static_cast<size_t> (depth)];

        const auto readElement = [&]
        {
            if (gathered.size() == gathered.capacity() && ! makeRoom (gathered))
                return false;

            gathered.emplace_back();
            return readValue (gathered.back(), depth);
        };

        if (! readItems (']', readElement)
            || ! spend (containerBytes + (gathered.empty() ? 0 : blockBytes + slotBytes * std::ssize (gathered))))
            return false;

        juce::Array<juce::var> elements;
        elements.ensureStorageAllocated (static_cast<int> (gathered.size()));

        for (auto& element : gathered)
            elements.add (std::move (element));

        // JUCE allots room to grow even here, and only this gives the exact number.
        elements.minimiseStorageOverheads();
        gathered.clear();
        value = juce::var (std::move (elements));
        return true;
    }

    bool makeRoom (std::vector<juce::var>& gathered)
    {
        const auto capacity = std::max (size_t { 16 }, 2 * gathered.capacity());

        // Both blocks are held while the elements move.
        if (! spend (slotBytes * static_cast<juce::int64> (capacity)))
            return false;

        heapBytes -= slotBytes * static_cast<juce::int64> (gathered.capacity());
        gathered.reserve (capacity);
        return true;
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

        if (! readText (text) || (! text.empty() && ! spend (stringBytes + std::ssize (text))))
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
            const auto* runStart = position;

            // In stretches, so that a long string can be stopped.
            for (;;)
            {
                const auto* stretchEnd = position + std::min<std::ptrdiff_t> (end - position, workBetweenStopChecks);
                position =
                    std::find_if (position, stretchEnd, [] (char c) { return c == '"' || c == '\\' || c == '\0'; });

                if (position != stretchEnd || position == end)
                    break;

                if (! mayGoOn())
                    return false;
            }

            const std::string_view run (runStart, static_cast<size_t> (position - runStart));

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

            if (! readEscape() || ! mayGoOn())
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

        appendUtf8 (bytes, *character);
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

    const char* const start;
    const char* position;
    const char* const end;
    const std::function<bool()> shouldStop;
    std::string bytes;
    std::array<std::vector<juce::var>, maxDepth + 1> elementsAt;
    const juce::int64 maxComparisons, maxHeapBytes;
    juce::int64 numComparisons = 0, heapBytes = 0, nextStopCheck = workBetweenStopChecks;
    size_t numNameBytes = 0;
    std::unordered_map<std::string, juce::Identifier, NameHash, NameEquals> names { 0, NameHash(),
                                                                                    NameEquals { &numComparisons } };
};
} // namespace

ParsedJson parseJson (std::string_view text, const std::function<bool()>& shouldStop)
{
    if (text.starts_with (byteOrderMark))
        text.remove_prefix (byteOrderMark.size());

    Reader reader (text, shouldStop);
    ParsedJson parsed;

    if (! reader.readValue (parsed.value, 0) || ! (parsed.value.isArray() || isJsonObject (parsed.value))
        || ! reader.isAtEnd())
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
    Reader reader (text, nullptr);
    return reader.readMembers (members) && reader.isAtEnd() ? members : JsonMembers();
}
} // namespace tavrel
