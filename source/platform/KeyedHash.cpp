/*
 * Hashes bytes with SipHash under one 128-bit key for the whole process. keyedHash() feeds a fresh
 * Sip the whole eight-byte blocks, then one closing block, and calls finish() once, since that
 * changes the state. Values differ from run to run, so they must not be stored or sent.
 */
#include "platform/KeyedHash.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>

namespace tavrel
{
namespace
{
using Word = std::uint64_t;

std::array<Word, 2> drawKey()
{
    std::random_device device;
    const auto word = [&] { return (Word { device() } << 32) ^ device(); };
    return { word(), word() };
}

/** SipHash with one round for each block and three at the end. */
class Sip
{
public:
    explicit Sip (const std::array<Word, 2>& key)
        : v0 (key[0] ^ 0x736f6d6570736575),
          v1 (key[1] ^ 0x646f72616e646f6d),
          v2 (key[0] ^ 0x6c7967656e657261),
          v3 (key[1] ^ 0x7465646279746573)
    {
    }

    void add (Word block)
    {
        v3 ^= block;
        round();
        v0 ^= block;
    }

    Word finish()
    {
        v2 ^= 0xff;
        round();
        round();
        round();
        return v0 ^ v1 ^ v2 ^ v3;
    }

private:
    void round()
    {
        v0 += v1;
        v1 = std::rotl (v1, 13) ^ v0;
        v0 = std::rotl (v0, 32);
        v2 += v3;
        v3 = std::rotl (v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl (v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl (v1, 17) ^ v2;
        v2 = std::rotl (v2, 32);
    }

    Word v0, v1, v2, v3;
};
} // namespace

size_t keyedHash (std::string_view bytes)
{
    // Drawn on the first call and then kept: a new key would make equal bytes hash differently
    // within a table.
    static const auto key = drawKey();
    Sip sip (key);
    const auto numWhole = bytes.size() & ~size_t { 7 };

    for (size_t offset = 0; offset < numWhole; offset += 8)
    {
        Word block = 0;
        std::memcpy (&block, bytes.data() + offset, 8);
        sip.add (block);
    }

    // The closing block holds the length's low byte on top and up to seven leftover bytes below.
    // For 11 bytes, bytes 8 to 10 fill bits 0 to 23 and 11 goes to bits 56 to 63. Without the
    // length, trailing zero bytes would not change the hash.
    Word last = static_cast<Word> (bytes.size()) << 56;

    for (size_t index = numWhole; index < bytes.size(); ++index)
        last |= Word { static_cast<unsigned char> (bytes[index]) } << (8 * (index - numWhole));

    sip.add (last);
    return static_cast<size_t> (sip.finish());
}
} // namespace tavrel
