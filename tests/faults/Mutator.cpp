/*
 * Makes damaged variants of valid samples, either by editing raw bytes or by changing values
 * inside a parsed document and writing it out again. bytes() repeats editBytes(); json() and
 * tree() hand a share of their calls to bytes() and otherwise parse, edit and serialise, so that
 * the result gets past the parser and reaches the code behind it. Every choice is drawn from the
 * one generator, random, so the order of the draws is part of what a seed reproduces.
 */
#include "faults/Mutator.h"

#include "platform/Json.h"
#include "platform/ValueTrees.h"
#include "platform/Values.h"

#include <array>

namespace tavrel::test
{
namespace
{
// Limits of 8, 16, 32 and 64 bit integers. editBytes() may take one off, which turns 0x80 into
// 0x7f and wraps 0 round to all ones.
constexpr std::array<juce::uint64, 12> edgeIntegers { 0,          1,          0x7f,       0x80,
                                                      0xff,       0x7fff,     0x8000,     0xffff,
                                                      0x7fffffff, 0x80000000, 0xffffffff, 0x7fffffffffffffff };

// Serve both as replacements and as factors. As factors, two edits of the same value can reach
// infinity: 1e300 times 1e300 is more than a double holds.
constexpr std::array edgeNumbers { 0.0,    -1.0,         0.5,   12.0,   13.0,         -13.0,          65536.0,
                                   1e9,    2147483648.0, -2e9,  9.3e18, -9.3e18,      1e300,          -1e300,
                                   1e-310, 768000.0,     0.001, -0.0,   4294967296.0, 1234567890123.0 };

constexpr std::array edgeTexts { "",
                                 "0",
                                 "-1",
                                 "1e999",
                                 "NaN",
                                 "-inf",
                                 "A minor",
                                 "H# dorian",
                                 "../../../outside",
                                 "/",
                                 "C:\\Windows\\win.ini",
                                 "$(touch pwned)",
                                 "2026-13-45T99:99:99Z",
                                 "1970-01-01T00:00:00.000000+00",
                                 "http://127.0.0.1:1/x",
                                 "file:///etc/passwd",
                                 "\xf0\x9f\x8e\xa4 \xc3\xbc\xe2\x80\xae" };

// The array must not be empty, as nextInt() needs a limit above zero.
template <typename Array>
auto pick (juce::Random& random, const Array& array)
{
    return array[static_cast<size_t> (random.nextInt (static_cast<int> (array.size())))];
}

/** A value of the tree, and where it sits. */
struct Slot
{
    // The value is set in every slot, and beside it either object and name or array and index. The
    // pointers reach into the live tree and own nothing, so a slot is good only until the tree is
    // next changed.
    juce::var* value = nullptr;
    juce::DynamicObject* object = nullptr;
    juce::Identifier name;
    juce::Array<juce::var>* array = nullptr;
    int index = 0;
};

// Goes depth first and lists a container before what it holds. The root gets no slot, since
// nothing holds it: an object with one member, a list of two numbers, gives three slots.
void collect (juce::var& value, std::vector<Slot>& slots)
{
    if (auto* object = value.getDynamicObject())
    {
        auto& members = object->getProperties();

        for (int index = 0; index < members.size(); ++index)
        {
            slots.push_back (
                { .value = members.getVarPointerAt (index), .object = object, .name = members.getName (index) });
            collect (*members.getVarPointerAt (index), slots);
        }
    }
    else if (auto* array = value.getArray())
    {
        for (int index = 0; index < array->size(); ++index)
        {
            slots.push_back ({ .value = &array->getReference (index), .array = array, .index = index });
            collect (array->getReference (index), slots);
        }
    }
}
} // namespace

juce::MemoryBlock Mutator::bytes (const juce::MemoryBlock& sample)
{
    auto copy = sample;

    // Each edit works on the result of the one before, so the block may shrink to nothing and grow
    // again.
    for (auto edits = 1 + random.nextInt (4); edits > 0; --edits)
        editBytes (copy);

    return copy;
}

void Mutator::editBytes (juce::MemoryBlock& data)
{
    const auto size = static_cast<int> (data.getSize());
    // Both helpers give 0 for an empty block. The second favours low offsets: with 1000 bytes its
    // limit falls between 64 and 1000, and the offset is drawn below that limit.
    const auto anywhere = [&] { return size > 0 ? random.nextInt (size) : 0; };
    // Most of a file's meaning lies in its first bytes, where the headers are.
    const auto nearStart = [&]
    { return size > 0 ? random.nextInt (juce::jmin (size, 64 + random.nextInt (size))) : 0; };
    // Goes stale once the block is resized, so each case reads through it before it changes the
    // size.
    auto* bytes = static_cast<juce::uint8*> (data.getData());

    // An empty block has no byte to change, so it gets case 6, which only inserts.
    switch (size == 0 ? 6 : random.nextInt (8))
    {
        case 0: bytes[nearStart()] ^= static_cast<juce::uint8> (1 << random.nextInt (8)); break;

        // Only the low byte is kept, so 0x7fff writes 0xff and 0x8000 writes 0.
        case 1: bytes[nearStart()] = static_cast<juce::uint8> (pick (random, edgeIntegers)); break;

        case 2:
        {
            // A count, size or rate, in either byte order.
            const auto width = pick (random, std::array { 2, 4, 8 });
            const auto at = nearStart();
            const auto number = pick (random, edgeIntegers) - static_cast<juce::uint64> (random.nextInt (2));
            const auto bigEndian = random.nextBool();

            // Stops at the end of the block, so a number near it is written in part. With a width
            // of 4, 0x80000000 puts its 0x80 first in big endian and last in little endian.
            for (int i = 0; i < width && at + i < size; ++i)
                bytes[at + i] = static_cast<juce::uint8> (number >> (8 * (bigEndian ? width - 1 - i : i)));
            break;
        }

        // The new size is below the old one, so at least one byte goes, and possibly all of them.
        case 3: data.setSize (static_cast<size_t> (anywhere())); break;

        case 4:
        {
            const auto at = anywhere();
            // Takes out at most a quarter of what follows: at 200 of 1000 bytes, 0 to 200 bytes.
            data.removeSection (static_cast<size_t> (at), static_cast<size_t> (random.nextInt (1 + (size - at) / 4)));
            break;
        }

        case 5:
        {
            const auto at = anywhere();
            const auto length = random.nextInt (juce::jmin (1 + size - at, 4096));
            // Copied out first, because insert() may move the storage that these bytes lie in.
            const juce::MemoryBlock repeated (bytes + at, static_cast<size_t> (length));
            data.insert (repeated.getData(), repeated.getSize(), static_cast<size_t> (nearStart()));
            break;
        }

        case 6:
        {
            juce::MemoryBlock noise (static_cast<size_t> (1 + random.nextInt (64)));
            random.fillBitsRandomly (noise.getData(), noise.getSize());
            data.insert (noise.getData(), noise.getSize(), static_cast<size_t> (anywhere()));
            break;
        }

        default: std::swap (bytes[anywhere()], bytes[anywhere()]); break;
    }
}

// The sample must parse to a value. One call in four damages the bytes, and that text may no
// longer be JSON.
std::string Mutator::json (const std::string& sample)
{
    if (random.nextInt (4) == 0)
    {
        const auto damaged = bytes ({ sample.data(), sample.size() });
        // The length is passed along because damaged bytes may contain zeros, which would end a
        // plain C string early.
        return { static_cast<const char*> (damaged.getData()), damaged.getSize() };
    }

    auto root = parseJson (sample);
    jassert (! root.isVoid());

    for (auto edits = 1 + random.nextInt (3); edits > 0; --edits)
        editValue (root);

    return toJsonText (root);
}

void Mutator::editValue (juce::var& root)
{
    // Collected anew for each edit, as the edit before may have moved or removed what older slots
    // point to.
    std::vector<Slot> slots;
    collect (root, slots);

    // An empty object or list, or a lone value, has nothing to pick from and stays as it is.
    if (slots.empty())
        return;

    const auto& slot = slots[static_cast<size_t> (random.nextInt (static_cast<int> (slots.size())))];

    switch (random.nextInt (6))
    {
        case 0:
            if (slot.object != nullptr)
                slot.object->removeProperty (slot.name);
            else
                slot.array->remove (slot.index);
            break;

        // Adds 0 to 199 repeats. The value is copied before the insertion, since the list it sits
        // in may be moved to make room.
        case 1:
            // Many of one entry: the same id again, or a list that is far longer than any that was sent.
            // Only of a plain value: repeats of repeats would make texts of many megabytes.
            if (slot.array != nullptr && ! slot.value->isArray() && ! slot.value->isObject())
                slot.array->insertMultiple (slot.index, juce::var (*slot.value), random.nextInt (200));
            else
                *slot.value = edgeValue();
            break;

        // The product is stored as a double, so an integer also changes type: 3 times 0.5 becomes
        // 1.5.
        case 2:
            if (slot.value->isDouble() || slot.value->isInt() || slot.value->isInt64())
                *slot.value = static_cast<double> (*slot.value) * pick (random, edgeNumbers);
            else
                *slot.value = edgeValue();
            break;

        default: *slot.value = edgeValue(); break;
    }
}

// The sample must read as a valid tree. A third of the calls damage its bytes instead, and the
// rest keep the format intact.
juce::MemoryBlock Mutator::tree (const juce::MemoryBlock& sample)
{
    if (random.nextInt (3) == 0)
        return bytes (sample);

    auto root = readValueTree (sample.getData(), sample.getSize()).createCopy();
    jassert (root.isValid());

    for (auto edits = 1 + random.nextInt (3); edits > 0; --edits)
    {
        // Copies a handle and not the node, so edits made through it show in root.
        auto node = root;

        // Goes one level down with even odds each time, so nodes near the root are edited more
        // often than deep ones.
        while (node.getNumChildren() > 0 && random.nextBool())
            node = node.getChild (random.nextInt (node.getNumChildren()));

        // Uses up the edit without a change, so a result can equal the sample.
        if (node.getNumProperties() == 0)
            continue;

        const auto name = node.getPropertyName (random.nextInt (node.getNumProperties()));

        if (random.nextInt (5) == 0)
            node.removeProperty (name, nullptr);
        else if (const auto& value = node[name]; isNumber (value) && random.nextBool())
            node.setProperty (name, static_cast<double> (value) * pick (random, edgeNumbers), nullptr);
        else
            node.setProperty (name, edgeScalar(), nullptr);
    }

    juce::MemoryOutputStream out;
    root.writeToStream (out);
    return out.getMemoryBlock();
}

juce::var Mutator::edgeScalar()
{
    switch (random.nextInt (6))
    {
        case 0:
        case 1: return pick (random, edgeNumbers);
        case 2:
        case 3: return juce::String::fromUTF8 (pick (random, edgeTexts));
        // Between 2 and 20,000 characters.
        case 4: return juce::String::repeatedString ("ab", 1 + random.nextInt (10'000));
        default: return random.nextBool();
    }
}

juce::var Mutator::edgeValue()
{
    switch (random.nextInt (5))
    {
        case 0:
        case 1: return edgeScalar();
        case 2: return {};
        case 3: return jsonObject();
        default:
        {
            // Wrapped up to 39 more times, so the lists lie 1 to 40 deep; a depth of 2 gives
            // [[[1.0]]].
            juce::var nested = juce::Array<juce::var> { 1.0 };

            for (auto depth = random.nextInt (40); depth > 0; --depth)
                nested = juce::Array<juce::var> { nested };

            return nested;
        }
    }
}
} // namespace tavrel::test
