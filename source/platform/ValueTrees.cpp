/*
 * Parses a binary juce::ValueTree from memory with a bounds check on every step. readValueTree()
 * hands the bytes to a TreeReader, whose readTree() takes a type name, the properties and then the
 * children, calling itself for each child. All reads consume the front of one shared view, so
 * their order is the format's order. Any failure travels up as an empty optional, false or an
 * invalid tree, and discards the whole result.
 */
#include "platform/ValueTrees.h"

#include "platform/Values.h"

namespace tavrel
{
namespace
{
// The root is at depth 0, so 17 levels pass. The entry limit holds for the properties and the
// children of each node separately, not for the tree as a whole.
constexpr int maxDepth = 16;
constexpr int maxEntries = 1024;

/** The markers with which juce::var writes each type. */
enum class Marker : char
{
    integer = 1,
    isTrue = 2,
    isFalse = 3,
    floating = 4,
    text = 5,
    longInteger = 6
};

class TreeReader
{
public:
    explicit TreeReader (std::string_view bytes) : rest (bytes) {}

    juce::ValueTree readTree (int depth)
    {
        const auto type = readName();

        if (! type || depth > maxDepth)
            return {};

        juce::ValueTree tree (*type);
        return readProperties (tree) && readChildren (tree, depth) ? tree : juce::ValueTree();
    }

private:
    bool readProperties (juce::ValueTree& tree)
    {
        const auto count = readCount (maxEntries);

        for (size_t index = 0; index < count.value_or (0); ++index)
        {
            const auto name = readName();
            const auto value = name ? readValue() : std::nullopt;

            if (! value)
                return false;

            // A name that occurs twice keeps its later value.
            tree.setProperty (*name, *value, nullptr);
        }

        return count.has_value();
    }

    bool readChildren (juce::ValueTree& tree, int depth)
    {
        const auto count = readCount (maxEntries);

        for (size_t index = 0; index < count.value_or (0); ++index)
        {
            const auto child = readTree (depth + 1);

            if (! child.isValid())
                return false;

            tree.appendChild (child, nullptr);
        }

        return count.has_value();
    }

    /** Arrays, binary data and unknown types are passed over and read as void. */
    std::optional<juce::var> readValue()
    {
        // The size counts the marker byte as well as the payload. Size 0 has no marker and stands
        // for void.
        const auto size = readCount (rest.size());
        const auto bytes = size ? take (*size) : std::nullopt;

        if (! bytes)
            return std::nullopt;

        if (bytes->empty())
            return juce::var();

        const auto payload = bytes->substr (1);
        // The stream sees this value's payload alone, so a number that is too short cannot read
        // into the next property; JUCE then gives 0.
        juce::MemoryInputStream number (payload.data(), payload.size(), false);

        switch (static_cast<Marker> (bytes->front()))
        {
            case Marker::integer: return juce::var (number.readInt());
            case Marker::isTrue: return juce::var (true);
            case Marker::isFalse: return juce::var (false);
            case Marker::floating: return juce::var (number.readDouble());
            case Marker::text: return juce::var (textFromUtf8 (payload));
            case Marker::longInteger: return juce::var (number.readInt64());
        }

        return juce::var();
    }

    std::optional<juce::Identifier> readName()
    {
        const auto length = rest.find ('\0');

        if (length == 0 || length == std::string_view::npos)
            return std::nullopt;

        // The zero was found within the rest, so take() cannot fail here. It consumes the
        // terminator too, which textFromUtf8() then drops.
        return juce::Identifier (textFromUtf8 (*take (length + 1)));
    }

    /** One byte that gives the number of bytes to follow, then those, lowest first. */
    std::optional<size_t> readCount (size_t limit)
    {
        const auto head = take (1);
        const auto width = head ? static_cast<unsigned char> (head->front()) : 0u;
        // A width above four bytes is refused, which includes JUCE's negative numbers, as they set
        // the top bit of this byte. Width 0 is valid and gives a count of 0.
        const auto bytes = head && width <= sizeof (int) ? take (width) : std::nullopt;

        if (! bytes)
            return std::nullopt;

        size_t count = 0;

        // Going from the last byte to the first puts the highest on top: after a width of 2, the
        // bytes 2c 01 give 0x01, then 0x012c, which is 300.
        for (auto byte = bytes->rbegin(); byte != bytes->rend(); ++byte)
            count = count << 8 | static_cast<unsigned char> (*byte);

        return count <= limit ? std::optional (count) : std::nullopt;
    }

    std::optional<std::string_view> take (size_t count)
    {
        if (count > rest.size())
            return std::nullopt;

        const auto taken = rest.substr (0, count);
        rest.remove_prefix (count);
        return taken;
    }

    // What is still unread, as a view of the caller's memory. Only take() shortens it, and not
    // when it fails.
    std::string_view rest;
};
} // namespace

juce::ValueTree readValueTree (const void* data, size_t size)
{
    return data == nullptr ? juce::ValueTree() : TreeReader ({ static_cast<const char*> (data), size }).readTree (0);
}
} // namespace tavrel
