/*
 * Builds tiny font files in memory and checks the factor that fontHeightScale reads from them. On
 * Windows the factor is the win heights over the hhea heights, 2917 / 2478 or about 1.18 for the
 * default Metrics; elsewhere it is 1. Bytes that cannot be read give 1 as well.
 */
#include "platform/FontScale.h"

#include <gmock/gmock.h>
#include <juce_core/juce_core.h>

namespace tavrel::test
{
namespace
{
struct Metrics
{
    int ascender = 1984, descender = -494, winAscent = 2263, winDescent = 654;
};

void put16 (std::vector<juce::uint8>& bytes, size_t at, int value)
{
    // Font files are big-endian. A negative value goes in as two's complement: -494 becomes 0xfe
    // 0x12.
    bytes[at] = (juce::uint8) ((value >> 8) & 0xff);
    bytes[at + 1] = (juce::uint8) (value & 0xff);
}

void put32 (std::vector<juce::uint8>& bytes, size_t at, juce::uint32 value)
{
    put16 (bytes, at, (int) (value >> 16));
    put16 (bytes, at + 2, (int) (value & 0xffff));
}

/** A font file with only the two tables that give its line heights, as Inter Tight has them. */
std::vector<juce::uint8> fontFile (const Metrics& metrics = {})
{
    // The header of 12 bytes and two table records of 16 end at 44, where hhea begins. OS/2
    // follows at 80, and its 78 bytes make a file of 158.
    constexpr size_t hhea = 44, os2 = hhea + 36;
    std::vector<juce::uint8> bytes (os2 + 78, 0);
    put16 (bytes, 4, 2);

    for (const auto& [index, tag, offset] : { std::tuple (0, "OS/2", os2), std::tuple (1, "hhea", hhea) })
    {
        const auto record = 12 + 16 * (size_t) index;
        std::memcpy (bytes.data() + record, tag, 4);
        put32 (bytes, record + 8, (juce::uint32) offset);
    }

    put16 (bytes, hhea + 4, metrics.ascender);
    put16 (bytes, hhea + 6, metrics.descender);
    put16 (bytes, os2 + 74, metrics.winAscent);
    put16 (bytes, os2 + 76, metrics.winDescent);
    return bytes;
}

float scaleOf (const std::vector<juce::uint8>& bytes)
{
    return fontHeightScale (bytes.data(), bytes.size());
}
} // namespace

TEST (FontScale, GdiIsGivenTheHeightThatDrawsTheGlyphsAsLargeAsFreeTypeDoes)
{
#if JUCE_WINDOWS
    EXPECT_FLOAT_EQ (scaleOf (fontFile()), (2263.0f + 654.0f) / (1984.0f + 494.0f));
#else
    EXPECT_EQ (scaleOf (fontFile()), 1.0f);
#endif
}

TEST (FontScale, AFileThatCannotBeReadChangesNothing)
{
    auto truncated = fontFile();
    // The last two bytes hold winDescent, so the cut goes through the final field that is needed.
    truncated.resize (truncated.size() - 2);

    auto noLineHeight = fontFile ({ .ascender = 0, .descender = 0 });
    auto tableBeyondTheEnd = fontFile();
    // This is the offset in the first record, that of OS/2. It is so near the top of 32 bits that
    // adding the table's 78 bytes would wrap round to 62, which looks like a place inside the
    // file.
    put32 (tableBeyondTheEnd, 12 + 8, 0xfffffff0);

    for (const auto& bytes :
         { std::vector<juce::uint8>(), std::vector<juce::uint8> (11, 0), truncated, noLineHeight, tableBeyondTheEnd })
        EXPECT_EQ (scaleOf (bytes), 1.0f);

    EXPECT_EQ (fontHeightScale (nullptr, 0), 1.0f);
}
} // namespace tavrel::test
