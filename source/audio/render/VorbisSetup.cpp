#include "audio/render/VorbisSetup.h"

#include <cmath>

namespace tavrel
{
namespace
{
// Far beyond the few kilobytes of any encoder's setup header.
constexpr size_t largestPacket = 1 << 20;
constexpr int setupPacket = 2;
constexpr juce::uint32 codebookSync = 0x564342;
constexpr int pageHeaderBytes = 27;
constexpr juce::uint8 setupHeaderType = 5;
constexpr int setupHeaderBytes = 7; // the type, then "vorbis"

/** The first logical stream's packet of this number, counting from 0. Empty when the pages end first. */
juce::MemoryBlock packetOf (juce::InputStream& input, int number)
{
    juce::MemoryBlock packet;
    std::optional<juce::uint32> serial;

    for (int packetNumber = 0;;)
    {
        juce::uint8 header[pageHeaderBytes];

        if (input.read (header, pageHeaderBytes) != pageHeaderBytes || std::memcmp (header, "OggS", 4) != 0)
            return {};

        juce::uint8 lacing[255];
        const int numSegments = header[pageHeaderBytes - 1];

        if (input.read (lacing, numSegments) != numSegments)
            return {};

        const auto pageSerial = juce::ByteOrder::littleEndianInt (header + 14);
        const auto isOurs = serial.value_or (pageSerial) == pageSerial;
        serial = serial.value_or (pageSerial);

        for (int segment = 0; segment < numSegments; ++segment)
        {
            juce::uint8 bytes[255];

            if (input.read (bytes, lacing[segment]) != lacing[segment])
                return {};

            if (! isOurs)
                continue;

            if (packetNumber == number)
                packet.append (bytes, lacing[segment]);

            if (lacing[segment] < 255 && packetNumber++ == number)
                return packet;

            if (packet.getSize() > largestPacket)
                return {};
        }
    }
}

/** Reads a packet's bits as the decoder does: least significant first. */
class Bits
{
public:
    explicit Bits (const juce::MemoryBlock& packet) : bytes (packet) {}

    /** None once the packet has ended. */
    std::optional<juce::uint32> read (int count)
    {
        juce::uint32 value = 0;

        for (int bit = 0; bit < count; ++bit, ++position)
        {
            if (position >= 8 * bytes.getSize())
                return std::nullopt;

            const auto byte = static_cast<juce::uint8> (bytes[position / 8]);
            value |= static_cast<juce::uint32> ((byte >> (position % 8)) & 1) << bit;
        }

        return value;
    }

    bool skip (juce::uint64 count)
    {
        position += count;
        return position <= 8 * bytes.getSize();
    }

private:
    const juce::MemoryBlock& bytes;
    juce::uint64 position = 0;
};

int bitsFor (juce::uint32 value)
{
    int bits = 0;

    for (; value > 0; value >>= 1)
        ++bits;

    return bits;
}

/** The largest r with r to the power of dimensions at most entries. */
juce::uint64 lookupValues (juce::uint32 entries, juce::uint32 dimensions)
{
    auto root = static_cast<juce::uint64> (std::floor (std::pow (entries, 1.0 / dimensions)));
    const auto fits = [&] (juce::uint64 base)
    {
        juce::uint64 power = 1;

        for (juce::uint32 i = 0; i < dimensions; ++i)
            if ((power *= base) > entries)
                return false;

        return true;
    };

    while (root > 0 && ! fits (root))
        --root;

    while (fits (root + 1))
        ++root;

    return root;
}

/** The codeword lengths of a codebook's used entries. The decoder turns them into a prefix code, and refuses them
    unless they fill the code's tree exactly or are the single entry of length 1. */
class CodeLengths
{
public:
    void add (juce::uint32 length, juce::uint64 count = 1)
    {
        used += count;
        onlyLength = length;
        room = juce::jmin (room + count * (juce::uint64 { 1 } << (32 - length)), tooMuch);
    }

    bool formACode() const { return used == 0 || (used == 1 && onlyLength == 1) || room == full; }

private:
    static constexpr juce::uint64 full = juce::uint64 { 1 } << 32;
    static constexpr juce::uint64 tooMuch = full + 1;

    juce::uint64 used = 0;
    juce::uint32 onlyLength = 0;
    juce::uint64 room = 0;
};

/** Walks one codebook. False when it is damaged, has no dimensions, or has lengths that make no code.

    The last matters most: the decoder keeps the books that it failed to prepare, zeroed, and divides by their
    dimensions on the next packet. */
bool readCodebook (Bits& bits)
{
    constexpr juce::uint32 longestCode = 32;

    const auto sync = bits.read (24);
    const auto dimensions = bits.read (16);
    const auto entries = bits.read (24);
    const auto ordered = bits.read (1);

    if (sync != codebookSync || ! dimensions || *dimensions == 0 || ! entries || ! ordered)
        return false;

    CodeLengths lengths;

    if (*ordered == 0)
    {
        const auto sparse = bits.read (1);

        if (! sparse)
            return false;

        for (juce::uint32 entry = 0; entry < *entries; ++entry)
        {
            const auto used = *sparse == 1 ? bits.read (1) : std::optional<juce::uint32> (1);
            const auto length = used == 1u ? bits.read (5) : std::optional<juce::uint32> (0);

            if (! used || ! length)
                return false;

            if (*used == 1)
                lengths.add (*length + 1);
        }
    }
    else
    {
        auto length = bits.read (5);

        if (! length)
            return false;

        ++*length;

        for (juce::uint32 entry = 0; entry < *entries; ++*length)
        {
            const auto count = bits.read (bitsFor (*entries - entry));

            if (! count || *count > *entries - entry || *length > longestCode)
                return false;

            if (*count > 0)
                lengths.add (*length, *count);

            entry += *count;
        }
    }

    if (! lengths.formACode())
        return false;

    const auto lookupType = bits.read (4);

    if (! lookupType || *lookupType > 2)
        return false;

    if (*lookupType == 0)
        return true;

    if (! bits.read (32) || ! bits.read (32))
        return false;

    const auto valueBits = bits.read (4);

    if (! valueBits || ! bits.read (1))
        return false;

    const auto numValues =
        *lookupType == 1 ? lookupValues (*entries, *dimensions) : juce::uint64 { *entries } * *dimensions;
    return bits.skip (numValues * (*valueBits + 1));
}
} // namespace

bool hasSoundCodebooks (juce::InputStream& input)
{
    const auto setup = packetOf (input, setupPacket);

    if (setup.getSize() < setupHeaderBytes || static_cast<juce::uint8> (setup[0]) != setupHeaderType
        || std::memcmp (setup.begin() + 1, "vorbis", 6) != 0)
        return false;

    Bits bits (setup);
    bits.skip (setupHeaderBytes * 8);
    const auto count = bits.read (8);

    if (! count)
        return false;

    for (juce::uint32 book = 0; book <= *count; ++book)
        if (! readCodebook (bits))
            return false;

    return true;
}
} // namespace tavrel
