/*
 * Builds the packed entries and keeps them in step with the vocals. An entry finds its texts by
 * offset and length in one shared string, so it stays valid when the string grows, though a view
 * taken earlier may not. One changed vocal costs one new entry, until enough dead text has
 * gathered for a full rebuild.
 */
#include "library/model/LibraryListIndex.h"

#include <limits>

namespace tavrel
{
std::uint8_t keyIndexOf (const std::optional<Key>& key)
{
    if (! key)
        return noKeyIndex;

    // Checked before the sum below, where a major key with a pc of 12 would pass for C minor.
    if (key->pc < 0 || key->pc >= numPitchClasses || (key->mode != KeyMode::major && key->mode != KeyMode::minor))
        return oddKeyIndex;

    return static_cast<std::uint8_t> (key->pc + (key->mode == KeyMode::minor ? numPitchClasses : 0));
}

std::uint64_t bytesOf (std::string_view text)
{
    std::uint64_t bits = 0;

    // Bytes that are 64 apart share a bit: 65 and 129 both set bit 1. A common bit is therefore no
    // proof of a common byte.
    for (const auto byte : text)
        bits |= std::uint64_t { 1 } << (static_cast<unsigned char> (byte) & 63);

    return bits;
}

Key keyAtIndex (int index)
{
    // Undoes keyIndexOf() for 0 to 23: 15 gives pitch class 3 in the minor half, which is Eb
    // minor.
    return { index % numPitchClasses, index < numPitchClasses ? KeyMode::major : KeyMode::minor };
}

void LibraryListIndex::rebuild (const std::vector<Vocal>& vocals, const Marks& marks)
{
    entries.clear();
    entries.reserve (vocals.size());
    texts.clear();
    staleBytes = 0;

    for (const auto& vocal : vocals)
        entries.push_back (entryFor (vocal, marks));
}

void LibraryListIndex::update (const std::vector<Vocal>& vocals, size_t index, const Marks& marks)
{
    jassert (index <= entries.size() && entries.size() <= vocals.size());

    if (index == entries.size())
    {
        entries.push_back (entryFor (vocals[index], marks));
        return;
    }

    // Has to come before the entry is overwritten, as the lengths of its old texts are lost with
    // it.
    staleBytes += entries[index].nameLength + entries[index].codeLength;
    entries[index] = entryFor (vocals[index], marks);

    // Texts only grow between rebuilds, so that a run of renames costs no more than a rebuild now and then.
    if (staleBytes > texts.size() / 2)
        rebuild (vocals, marks);
}

void LibraryListIndex::mark (const std::vector<Vocal>& vocals, const Marks& marks)
{
    jassert (entries.size() == vocals.size());

    for (size_t index = 0; index < entries.size(); ++index)
    {
        entries[index].isFavourite = marks.favourites.contains (vocals[index].id);
        entries[index].isUsed = marks.used.contains (vocals[index].id);
    }
}

LibraryListIndex::Entry LibraryListIndex::entryFor (const Vocal& vocal, const Marks& marks)
{
    Entry entry { .listedNumber = vocal.listedNumber(),
                  .keyIndex = keyIndexOf (vocal.key),
                  .mine = vocal.mine,
                  .isFavourite = marks.favourites.contains (vocal.id),
                  .isUsed = marks.used.contains (vocal.id) };

    // The length is measured by how much the texts grew, since folding can change the number of
    // bytes.
    entry.nameStart = appendFolded (vocal.name);
    entry.nameLength = static_cast<std::uint32_t> (texts.size() - entry.nameStart);

    if (entry.listedNumber > 0)
    {
        entry.codeStart = appendFolded (vocal.displayCode());
        entry.codeLength = static_cast<std::uint32_t> (texts.size() - entry.codeStart);
    }

    // Both texts have to be in place first, because the views read them back from the shared
    // string.
    entry.bytes = bytesOf (foldedName (entry)) | bytesOf (foldedCode (entry));

    return entry;
}

std::uint32_t LibraryListIndex::appendFolded (const juce::String& text)
{
    const auto start = texts.size();
    appendFoldedCase (texts, text);

    // Far more than the names of any catalogue that fits in memory.
    jassert (texts.size() <= std::numeric_limits<std::uint32_t>::max());
    return static_cast<std::uint32_t> (start);
}
} // namespace tavrel
