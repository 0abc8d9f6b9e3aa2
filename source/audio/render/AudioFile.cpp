/*
 * Opens an audio file by what its first bytes say, not by its name, and checks the numbers its
 * header claims. A file is opened past its tags, matched to a format and handed to that format's
 * decoder, and the resulting reader is refused if its length, rate, channels or sample size are
 * out of bounds. A second, separate check opens the file again and compares the claimed length
 * with what the data can hold.
 */
#include "audio/render/AudioFile.h"

#include "audio/render/Mp3Reader.h"
#include "audio/render/SampleRates.h"
#include "audio/render/VorbisSetup.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavrel
{
namespace
{
using Reader = std::unique_ptr<juce::AudioFormatReader>;

constexpr juce::int64 largestFileInMemory = 256 * 1024 * 1024;
constexpr unsigned mostChannels = 64;

enum class Format
{
    wav,
    aiff,
    flac,
    ogg,
    perhapsMp3
};

std::string readId (juce::InputStream& input)
{
    // After a short read the rest stays zero, which matches none of the known ids.
    std::string id (4, '\0');
    input.read (id.data(), 4);
    return id;
}

/** Where the audio starts, after any ID3v2 tags. Their pictures can hold bytes that look like audio. */
juce::int64 endOfTags (juce::InputStream& input)
{
    juce::int64 end = 0;

    // Tags can follow one another, so this looks again after each. A tag that claims to reach past
    // the end makes the next read fail, which ends the loop.
    for (std::array<uint8_t, 10> header {}; input.setPosition (end) && input.read (header.data(), 10) == 10;)
    {
        if (header[0] != 'I' || header[1] != 'D' || header[2] != '3')
            break;

        // The size has seven bits to a byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, and with the 10
        // bytes of header the tag takes 267.
        end +=
            10 + ((header[6] & 0x7f) << 21 | (header[7] & 0x7f) << 14 | (header[8] & 0x7f) << 7 | (header[9] & 0x7f));
    }

    return std::min (end, input.getTotalLength());
}

std::unique_ptr<juce::InputStream> openAfterTags (const juce::File& file)
{
    auto input = file.existsAsFile() ? file.createInputStream() : nullptr;

    if (input == nullptr)
        return nullptr;

    const auto start = endOfTags (*input);
    // From here on, position 0 is the first byte after the tags and the total length leaves them
    // out. The new stream owns the one it wraps.
    return std::make_unique<juce::SubregionStream> (input.release(), start, -1, true);
}

Format formatOf (juce::InputStream& input)
{
    const auto id = readId (input);
    // The decoder must see the id again, so the stream goes back to the start.
    input.setPosition (0);

    if (id == "RIFF" || id == "RF64")
        return Format::wav;

    if (id == "FORM")
        return Format::aiff;

    if (id == "fLaC")
        return Format::flac;

    // MP3 has no fixed id to look for, so anything unrecognised is left for openMp3 to accept or
    // refuse.
    return id == "OggS" ? Format::ogg : Format::perhapsMp3;
}

/** JUCE allocates and walks whatever size a WAV or AIFF file claims for its loops, cues and other notes. */
bool hasAbsurdChunk (juce::InputStream& input, Format format)
{
    const auto readSize = [&] {
        // Going through uint32_t keeps a size of 0xffffffff from becoming -1, which would send the
        // walk backwards.
        return juce::int64 { static_cast<uint32_t> (format == Format::wav ? input.readInt()
                                                                          : input.readIntBigEndian()) };
    };

    const auto fileSize = input.getTotalLength();
    input.setPosition (4);
    const auto end = std::min (fileSize, 8 + readSize());
    auto absurd = false;

    // The first chunk follows the 12 bytes of id, size and form type. The loop needs all 8 bytes
    // of a chunk's header before the end.
    for (juce::int64 position = 12; ! absurd && position + 8 <= end;)
    {
        input.setPosition (position);
        const auto id = readId (input);
        const auto size = readSize();
        const auto isNamed = std::ranges::all_of (id, [] (char c) { return c >= ' ' && c <= '~'; });

        // The audio chunks may claim too much here; holdsAllItsSamples compares their length with
        // the file.
        absurd = isNamed && id != "data" && id != "SSND" && size > fileSize;
        // Chunks are padded to an even length: one of 5 bytes moves the position by 8 + 5 + 1 =
        // 14.
        position += 8 + size + (size & 1);
    }

    input.setPosition (0);
    return absurd;
}

juce::MemoryBlock contentOf (juce::InputStream& input)
{
    juce::MemoryBlock bytes;

    // A larger input gives an empty block, which countFlacSamples counts as 0 samples.
    if (input.getTotalLength() <= largestFileInMemory)
        input.readIntoMemoryBlock (bytes);

    return bytes;
}

Reader readerFor (std::unique_ptr<juce::InputStream> input)
{
    // Gives the stream away, to the reader or to be deleted if opening fails, so input is null
    // afterwards and open can be called once.
    const auto open = [&input] (juce::AudioFormat&& codec)
    { return Reader (codec.createReaderFor (input.release(), true)); };

    switch (const auto format = formatOf (*input))
    {
        case Format::wav: return hasAbsurdChunk (*input, format) ? nullptr : open (juce::WavAudioFormat());
        case Format::aiff: return hasAbsurdChunk (*input, format) ? nullptr : open (juce::AiffAudioFormat());
        case Format::flac: return open (juce::FlacAudioFormat());
        case Format::ogg:
            // Looking for the codebooks moves the stream, so it is rewound before the decoder gets
            // it.
            return hasSoundCodebooks (*input) && input->setPosition (0) ? open (juce::OggVorbisAudioFormat()) : nullptr;
        case Format::perhapsMp3: break;
    }

    return openMp3 (contentOf (*input));
}

/** JUCE counts the samples of a FLAC file whose header leaves its length open, so this blanks the length in a copy. */
juce::int64 countFlacSamples (juce::MemoryBlock bytes)
{
    constexpr size_t lengthOffset = 22, lengthSize = 4;

    // Also covers the empty block of a file too large for memory, where the fill below would write
    // past the end.
    if (bytes.getSize() < lengthOffset + lengthSize)
        return 0;

    std::fill_n (bytes.begin() + lengthOffset, lengthSize, 0);
    const auto reader = readerFor (std::make_unique<juce::MemoryInputStream> (std::move (bytes)));
    return reader != nullptr ? reader->lengthInSamples : 0;
}
} // namespace

Reader openAudioFile (const juce::File& file)
{
    auto input = openAfterTags (file);
    auto reader = input != nullptr ? readerFor (std::move (input)) : nullptr;

    if (reader == nullptr || reader->lengthInSamples < 1 || ! isPlausibleSampleRate (reader->sampleRate))
        return nullptr;

    // Allows 8, 16, 24 and 32 bits, so that holdsAllItsSamples can reckon in whole bytes. FLAC may
    // have other sizes, since its samples are counted by decoding.
    const auto hasWholeBytes =
        reader->bitsPerSample % 8 == 0 && reader->bitsPerSample >= 8 && reader->bitsPerSample <= 32;
    const auto isFlac = reader->getFormatName() == juce::FlacAudioFormat().getFormatName();

    if (reader->numChannels < 1 || reader->numChannels > mostChannels || ! (hasWholeBytes || isFlac))
        return nullptr;

    return reader;
}

bool holdsAllItsSamples (const juce::File& file, const juce::AudioFormatReader& reader)
{
    const auto input = openAfterTags (file);

    if (input == nullptr)
        return false;

    switch (formatOf (*input))
    {
        case Format::wav:
        case Format::aiff:
            // Stereo at 16 bits takes 4 bytes a sample, so 1000044 bytes hold at most 250011. The
            // headers are included, which makes this an upper bound. The divisor is not 0 for a
            // reader from openAudioFile, which refuses files without channels.
            return reader.lengthInSamples <= input->getTotalLength() / (reader.numChannels * reader.bitsPerSample / 8);

        case Format::flac: return reader.lengthInSamples <= countFlacSamples (contentOf (*input));

        case Format::ogg:
        case Format::perhapsMp3: break;
    }

    // Ogg and MP3 lengths are not compared with the data here.
    return true;
}
} // namespace tavrel
