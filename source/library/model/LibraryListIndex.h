#pragma once

#include "library/model/CaseFold.h"
#include "library/model/Marks.h"
#include "library/model/Vocal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel
{
/** The 24 keys by number, the major keys first, so that a set of keys is one mask and a table holds one of each. */
inline constexpr int numKeys = 2 * numPitchClasses;
inline constexpr std::uint8_t noKeyIndex = numKeys;

/** For a key out of range, which only the vocal itself can tell. */
inline constexpr std::uint8_t oddKeyIndex = numKeys + 1;

std::uint8_t keyIndexOf (const std::optional<Key>&);
Key keyAtIndex (int);

/** A bit for each byte, by its low six bits: a text holds another only if it has all of the other's bits. */
std::uint64_t bytesOf (std::string_view);

/** What the list reads of each vocal, packed in catalogue order. A search walks this one small array, which stays in
    the processor's cache, where thousands of vocals and their texts lie scattered over the heap. */
class LibraryListIndex
{
public:
    struct Entry
    {
        std::uint32_t nameStart = 0, nameLength = 0;

        /** Empty unless the vocal is numbered. */
        std::uint32_t codeStart = 0, codeLength = 0;

        /** bytesOf the folded name and code together. */
        std::uint64_t bytes = 0;

        int listedNumber = 0;
        std::uint8_t keyIndex = noKeyIndex;
        bool mine = false;
        bool isFavourite = false;
        bool isUsed = false;
    };

    /** One entry for each of the vocals, at the same place. */
    const std::vector<Entry>& getEntries() const { return entries; }

    std::string_view foldedName (const Entry& entry) const { return textAt (entry.nameStart, entry.nameLength); }
    std::string_view foldedCode (const Entry& entry) const { return textAt (entry.codeStart, entry.codeLength); }

    void rebuild (const std::vector<Vocal>&, const Marks&);

    /** After the vocal at this place changed, or was added as the last. */
    void update (const std::vector<Vocal>&, size_t index, const Marks&);

    /** After the favourites or the used vocals changed. */
    void mark (const std::vector<Vocal>&, const Marks&);

private:
    std::string_view textAt (std::uint32_t start, std::uint32_t length) const
    {
        return { texts.data() + start, length };
    }
    Entry entryFor (const Vocal&, const Marks&);
    std::uint32_t appendFolded (const juce::String&);

    std::vector<Entry> entries;
    std::string texts;

    /** Bytes of texts that no entry points to any more, since their vocals changed. */
    size_t staleBytes = 0;
};
} // namespace tavrel
