#include "platform/FontScale.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace tavrel
{
namespace
{
/** The tables of a TrueType or OpenType file, looked up by tag. */
class FontTables
{
public:
    FontTables (const void* data, size_t size) : bytes (static_cast<const juce::uint8*> (data)), length (size) {}

    /** The 16-bit big-endian value at that offset into the table, if the file has the table and the value. */
    std::optional<int> read16 (const char* tag, size_t offset, bool isSigned) const
    {
        const auto table = find (tag);

        if (! table || *table + offset + 2 > length)
            return std::nullopt;

        const auto value = juce::ByteOrder::bigEndianShort (bytes + *table + offset);
        return isSigned ? (int) (juce::int16) value : (int) value;
    }

private:
    std::optional<size_t> find (const char* tag) const
    {
        constexpr size_t headerSize = 12, recordSize = 16;

        if (length < headerSize)
            return std::nullopt;

        const auto numTables = (size_t) juce::ByteOrder::bigEndianShort (bytes + 4);

        for (size_t i = 0; i < numTables && headerSize + (i + 1) * recordSize <= length; ++i)
        {
            const auto* record = bytes + headerSize + i * recordSize;

            if (std::memcmp (record, tag, 4) == 0)
                return (size_t) juce::ByteOrder::bigEndianInt (record + 8);
        }

        return std::nullopt;
    }

    const juce::uint8* bytes;
    size_t length;
};
} // namespace

float fontHeightScale ([[maybe_unused]] const void* fontFile, [[maybe_unused]] size_t size)
{
#if JUCE_WINDOWS
    // Where the two pairs of heights lie in their tables.
    constexpr size_t ascenderAt = 4, descenderAt = 6, winAscentAt = 74, winDescentAt = 76;

    const FontTables tables (fontFile, size);
    const auto ascender = tables.read16 ("hhea", ascenderAt, true);
    const auto descender = tables.read16 ("hhea", descenderAt, true);
    const auto winAscent = tables.read16 ("OS/2", winAscentAt, false);
    const auto winDescent = tables.read16 ("OS/2", winDescentAt, false);

    if (! ascender || ! descender || ! winAscent || ! winDescent || *ascender - *descender <= 0
        || *winAscent + *winDescent <= 0)
        return 1.0f;

    return (float) (*winAscent + *winDescent) / (float) (*ascender - *descender);
#else
    return 1.0f;
#endif
}
} // namespace tavrel
