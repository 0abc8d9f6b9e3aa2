#include "support/JsonDocuments.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>
#include <string_view>

namespace tavrel::test
{
namespace
{
void appendObject (std::string& text, int numMembers, int& name)
{
    text += text.size() > 1 ? ",{" : "{";

    for (int i = 0; i < numMembers; ++i)
        text += (i > 0 ? ",\"n" : "\"n") + std::to_string (name++) + "\":" + std::to_string (i);

    text += "}";
}

std::string repeated (std::string_view piece, int count)
{
    std::string text;

    while (count-- > 0)
        text += piece;

    return text;
}

/** libstdc++'s hash of a text whose length is a multiple of 8: each block of 8 bytes goes through a mix that can be
    undone, so a last block can be found that brings any text to any state. */
namespace murmur
{
constexpr std::uint64_t multiplier = (std::uint64_t { 0xc6a4a793 } << 32) + 0x5bd1e995;
constexpr std::uint64_t seed = 0xc70f6907;

constexpr std::uint64_t inverseOf (std::uint64_t odd)
{
    auto inverse = odd;

    for (int i = 0; i < 6; ++i)
        inverse *= 2 - odd * inverse;

    return inverse;
}

constexpr auto inverseMultiplier = inverseOf (multiplier);

// Its own inverse, since the shift is more than half the width.
constexpr std::uint64_t shiftMix (std::uint64_t value)
{
    return value ^ (value >> 47);
}

std::uint64_t blockAt (std::string_view text, size_t offset)
{
    std::uint64_t block = 0;
    std::memcpy (&block, text.data() + offset, sizeof (block));
    return block;
}

std::uint64_t afterBlock (std::uint64_t state, std::uint64_t block)
{
    return (state ^ (shiftMix (block * multiplier) * multiplier)) * multiplier;
}

std::uint64_t blockReaching (std::uint64_t state, std::uint64_t target)
{
    const auto mixed = (target * inverseMultiplier) ^ state;
    return shiftMix (mixed * inverseMultiplier) * inverseMultiplier;
}

std::uint64_t stateBefore (std::string_view text, size_t numBytes)
{
    auto state = seed ^ (text.size() * multiplier);

    for (size_t offset = 0; offset < numBytes; offset += 8)
        state = afterBlock (state, blockAt (text, offset));

    return state;
}
} // namespace murmur

/** Letters that a JSON string holds as they are. */
bool isPlain (std::uint64_t block)
{
    for (int i = 0; i < 8; ++i)
        if (const auto byte = static_cast<char> (block >> (8 * i));
            byte < 0x20 || byte > 0x7e || byte == '"' || byte == '\\')
            return false;

    return true;
}

std::string peakText (double peak, Peaks peaks)
{
    char text[32];
    const auto end = peaks == Peaks::threeDecimals
                         ? std::to_chars (text, text + sizeof (text), peak, std::chars_format::fixed, 3).ptr
                         : std::to_chars (text, text + sizeof (text), peak).ptr;
    return { text, end };
}
} // namespace

std::string objectsOf (const std::vector<int>& sizes, bool sameNames)
{
    std::string text = "[";
    int name = 0;

    for (const auto size : sizes)
    {
        name = sameNames ? 0 : name;
        appendObject (text, size, name);
    }

    return text + "]";
}

std::string objectsFilling (size_t numBytes, int numMembers, bool sameNames)
{
    std::string text = "[";
    int name = 0;

    do
    {
        name = sameNames ? 0 : name;
        appendObject (text, numMembers, name);
    } while (text.size() < numBytes);

    return text + "]";
}

std::string arrayFilling (size_t numBytes, const std::string& element)
{
    std::string text;
    text.reserve (numBytes);
    text += "[" + element;

    while (text.size() + element.size() + 2 <= numBytes)
        text.append (",").append (element);

    return text + "]";
}

std::string nestedArrays (int depth)
{
    return repeated ("[", depth) + repeated ("]", depth);
}

std::string nestedObjects (int depth)
{
    return repeated (R"({"a":)", depth - 1) + "{}" + repeated ("}", depth - 1);
}

std::vector<std::string> collidingNames (int count, size_t numBytes)
{
    if (numBytes % 8 != 0 || numBytes < 16)
        throw std::invalid_argument ("colliding names need two blocks of 8 bytes or more");

    std::mt19937_64 random (26);
    std::vector<std::string> names;
    std::string name (numBytes, 'x');
    const auto lastBlock = numBytes - 8, freeBlock = numBytes - 16;
    const auto before = murmur::stateBefore (name, freeBlock);
    const auto target = murmur::afterBlock (murmur::afterBlock (before, random()), random());

    while (static_cast<int> (names.size()) < count)
    {
        // A letter in each byte of the free block, and the last block that the target then needs.
        constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
        auto free = std::uint64_t { 0 };

        for (int i = 0; i < 8; ++i)
            free |= static_cast<std::uint64_t> (letters[random() % letters.size()]) << (8 * i);

        const auto last = murmur::blockReaching (murmur::afterBlock (before, free), target);

        if (! isPlain (last))
            continue;

        std::memcpy (name.data() + freeBlock, &free, 8);
        std::memcpy (name.data() + lastBlock, &last, 8);
        names.push_back (name);
    }

    const auto hash = std::hash<std::string_view>() (names.front());

    for (const auto& each : names)
        if (std::hash<std::string_view>() (each) != hash)
            throw std::logic_error ("this library's std::hash is not the one that these names were made for");

    return names;
}

std::vector<std::string> ordinaryNames (int count, size_t numBytes)
{
    std::vector<std::string> names;

    for (int i = 0; i < count; ++i)
    {
        auto name = std::to_string (i) + "-";
        names.push_back (name + std::string (numBytes - std::min (numBytes, name.size()), 'x'));
    }

    return names;
}

std::string objectOfNames (const std::vector<std::string>& names, size_t numBytes)
{
    std::string text = "{";

    for (const auto& name : names)
        text += (text.size() > 1 ? ",\"" : "\"") + name + "\":0";

    const auto again = ",\"" + names.front() + "\":1";

    while (text.size() + again.size() + 1 <= numBytes)
        text += again;

    return text + "}";
}

std::string oneMemberObjectsOf (const std::vector<std::string>& names)
{
    std::string text = "[";

    for (const auto& name : names)
        text += (text.size() > 1 ? ",{\"" : "{\"") + name + "\":0}";

    return text + "]";
}

std::string catalogueOf (int numVocals, Peaks peaks)
{
    std::mt19937_64 random (numVocals);
    std::uniform_real_distribution<double> level (0.0, 1.0);
    std::string text = R"({"catalog_version": "v)" + std::to_string (numVocals) + R"(", "deleted": [], "vocals": [)";

    for (int i = 0; i < numVocals; ++i)
    {
        const auto number = std::to_string (i);
        text += std::string (i > 0 ? "," : "") + R"({"id": "vocal-)" + number + R"(", "name": "Lantern hook )" + number
                + R"(", "key": {"pc": 9, "mode": "minor"}, "bpm": 92, "is_loop": false, "duration": 7.25,)"
                + R"( "voice": "solo", "has_preview": true, "updated_at": "2026-11-01T12:00:00Z",)"
                + R"( "hook_start": 1.5, "new_at": "2026-11-01T12:00:00Z", "catalog_number": )" + number
                + R"(, "peaks": [)";

        for (int peak = 0; peak < 200; ++peak)
            text += (peak > 0 ? ", " : "") + peakText (level (random), peaks);

        text += "]}";
    }

    return text + "]}";
}
} // namespace tavrel::test
