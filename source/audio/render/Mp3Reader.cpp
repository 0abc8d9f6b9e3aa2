/*
 * Turns the bytes of an MP3 into a reader whose length is counted, not guessed. openMp3 has
 * keepFrames walk the block, close up the frames of sound at its front and count their samples. A
 * describing first frame is dropped, and the margins it notes are kept. JUCE's decoder then gets
 * the bare frames, and a subsection reader hides the margins. Since the decoder has already been
 * run past the start margin, reading must go on from there in order.
 */
#include "audio/render/Mp3Reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tavrel
{
namespace
{
using Bytes = std::span<const uint8_t>;

constexpr size_t headerSize = 4;

// One header in every 20 kB of random bytes looks sound, but never three that follow each other exactly.
constexpr int framesThatProveAStream = 3;

// Every decoder's filter bank delays the sound by this much.
constexpr int decoderDelay = 529;

struct Frame
{
    // Bit rate may differ from frame to frame, as in variable bit rate streams. No two MPEG
    // versions share a sample rate, so equal rates also mean equal numSamples.
    bool belongsWith (const Frame& other) const { return sampleRate == other.sampleRate && isMono == other.isMono; }

    size_t size;
    size_t sideInfoSize;
    int sampleRate;
    int numSamples;
    bool isMono;
};

/** The whole frame at the front of the bytes, if there is one. */
std::optional<Frame> frameAt (Bytes bytes)
{
    enum Version
    {
        mpeg25,
        reserved,
        mpeg2,
        mpeg1
    };

    // The mask covers the eleven sync bits and the two layer bits. It leaves out the version bits
    // between them, which are read separately.
    constexpr uint32_t syncAndLayerBits = 0xffe60000, layer3 = 0xffe20000;
    constexpr std::array mpeg1Rates { 44100, 48000, 32000, 0 };
    // The zeros at both ends stand for indexes that give no usable rate, and the test for zero
    // below rejects them.
    constexpr std::array mpeg1Kbps { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0 };
    constexpr std::array mpeg2Kbps { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0 };

    if (bytes.size() < headerSize)
        return std::nullopt;

    const auto header = juce::ByteOrder::bigEndianInt (bytes.data());
    const auto version = static_cast<Version> (header >> 19 & 3);

    if ((header & syncAndLayerBits) != layer3 || version == reserved)
        return std::nullopt;

    const auto kbps = (version == mpeg1 ? mpeg1Kbps : mpeg2Kbps)[header >> 12 & 15];
    // MPEG-2 halves the MPEG-1 rates and MPEG-2.5 quarters them: index 0 gives 44100, 22050 or
    // 11025.
    const auto sampleRate = mpeg1Rates[header >> 10 & 3] / (version == mpeg1 ? 1 : version == mpeg2 ? 2 : 4);

    if (kbps == 0 || sampleRate == 0)
        return std::nullopt;

    const auto numSamples = version == mpeg1 ? 1152 : 576;
    // The division rounds down and the padding bit adds one byte. At 128 kbps and 44100 Hz, 144 *
    // 128000 / 44100 gives 417, or 418 with padding.
    const auto size = static_cast<size_t> (numSamples / 8 * kbps * 1000 / sampleRate) + (header >> 9 & 1);
    const auto isMono = (header >> 6 & 3) == 3;
    const size_t sideInfoSize = version == mpeg1 ? (isMono ? 17 : 32) : (isMono ? 9 : 17);

    // A frame cut off by the end of the bytes does not count.
    if (size > bytes.size())
        return std::nullopt;

    return Frame { size, sideInfoSize, sampleRate, numSamples, isMono };
}

// The first frame is one of the three, so a file with fewer than three whole frames yields no
// stream.
bool startsStream (Bytes bytes, const Frame& first)
{
    for (int count = 0; count < framesThatProveAStream; ++count)
    {
        const auto frame = frameAt (bytes);

        if (! frame || ! frame->belongsWith (first))
            return false;

        bytes = bytes.subspan (frame->size);
    }

    return true;
}

/** The samples at each end that the encoder added. */
struct Margins
{
    int start = 0;
    int end = 0;
};

/** Some encoders write a first frame that describes the stream and holds no sound. None for a frame of sound. */
std::optional<Margins> readInfoFrame (Bytes bytes, const Frame& frame)
{
    constexpr size_t vbriOffset = 36;
    // Sizes of the frame count, byte count, seek table and quality, in the order of their flag
    // bits. With all four present, the encoder's name starts 8 + 112 = 120 bytes after the tag.
    constexpr std::array<size_t, 4> optionalFieldSizes { 4, 4, 100, 4 };
    constexpr size_t marginsOffset = 21;

    // The length is tested first, so subspan stays inside the frame, which frameAt has found to
    // lie inside the bytes.
    const auto holds = [&] (size_t offset, std::string_view text)
    { return offset + text.size() <= frame.size && std::ranges::equal (bytes.subspan (offset, text.size()), text); };

    if (holds (vbriOffset, "VBRI"))
        return Margins {};

    auto offset = headerSize + frame.sideInfoSize;

    if (offset + 8 > frame.size || ! (holds (offset, "Xing") || holds (offset, "Info")))
        return std::nullopt;

    // The flags are a big-endian word after the four letters, so its last byte holds the lowest
    // bits.
    const auto fieldsPresent = bytes[offset + 7];
    offset += 8;

    for (size_t field = 0; field < optionalFieldSizes.size(); ++field)
        if ((fieldsPresent >> field & 1) != 0)
            offset += optionalFieldSizes[field];

    if (offset + marginsOffset + 3 > frame.size || ! (holds (offset, "LAME") || holds (offset, "Lav")))
        return Margins {};

    const auto packed = bytes.subspan (offset + marginsOffset);
    // Two 12-bit numbers share three bytes. Hex 24 04 51 gives a delay of 576 and a padding of
    // 1105, hence margins of 1105 at the start and 576 at the end.
    const auto delay = packed[0] << 4 | packed[1] >> 4;
    const auto padding = (packed[1] & 15) << 8 | packed[2];
    return Margins { delay + decoderDelay, std::max (0, padding - decoderDelay) };
}

struct Stream
{
    // Counts the margins too, but not the describing frame.
    juce::int64 numSamples = 0;
    Margins margins;
};

/** Leaves only the frames of sound, without tags or anything else that lies between them. */
Stream keepFrames (juce::MemoryBlock& block)
{
    auto* const data = static_cast<uint8_t*> (block.getData());

    Stream stream;
    std::optional<Frame> first;
    size_t kept = 0;
    auto inStep = false;

    for (Bytes rest (data, block.getSize()); ! rest.empty();)
    {
        const auto frame = frameAt (rest);
        // In step, one matching frame is enough, so the last frames of a file are kept. After a
        // break, three in a row are needed again. Until there is a first frame, a frame is
        // compared with itself.
        inStep = frame && frame->belongsWith (first.value_or (*frame)) && (inStep || startsStream (rest, *frame));

        if (! inStep)
        {
            rest = rest.subspan (1);
            continue;
        }

        if (const auto margins = first ? std::nullopt : readInfoFrame (rest, *frame))
        {
            stream.margins = *margins;
        }
        else
        {
            // The regions may overlap, hence memmove. kept does not run ahead of rest, so no
            // unread byte is overwritten.
            std::memmove (data + kept, rest.data(), frame->size);
            kept += frame->size;
            stream.numSamples += frame->numSamples;
        }

        // A describing frame also sets the pattern for those that follow, and ends the search for
        // another.
        first = first.value_or (*frame);
        rest = rest.subspan (frame->size);
    }

    block.setSize (kept);
    return stream;
}
} // namespace

std::unique_ptr<juce::AudioFormatReader> openMp3 (juce::MemoryBlock bytes)
{
    const auto [numSamples, margins] = keepFrames (bytes);
    const auto length = numSamples - margins.start - margins.end;

    if (length <= 0)
        return nullptr;

    std::unique_ptr<juce::AudioFormatReader> decoder (
        juce::MP3AudioFormat().createReaderFor (new juce::MemoryInputStream (std::move (bytes)), true));

    if (decoder == nullptr)
        return nullptr;

    // Must come before the subsection reader is made, because that limits itself to the length its
    // source claims.
    decoder->lengthInSamples = numSamples;

    // Decoded and dropped, because the decoder's seek is right only for MPEG-1.
    juce::AudioBuffer<float> dropped (1, margins.start);
    decoder->read (&dropped, 0, margins.start, 0, true, false);

    // The decoder now stands at margins.start, the subsection's first sample. The subsection
    // reader owns and deletes it.
    return std::make_unique<juce::AudioSubsectionReader> (decoder.release(), margins.start, length, true);
}
} // namespace tavrel
