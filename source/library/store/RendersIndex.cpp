/*
 * Remembers under which path each render was exported, as a JSON object from render key to full
 * path. An export asks findOrName first, writes the file itself if the place is not a reused one,
 * and then calls addAndSave. A free name is merely found, not reserved, so the caller has to hold
 * the lock across all three steps.
 */
#include "library/store/RendersIndex.h"

#include "library/store/FileNames.h"
#include "platform/AsciiCase.h"
#include "platform/Folders.h"
#include "platform/Json.h"
#include "platform/Values.h"

namespace tavrel
{
namespace
{
constexpr auto extension = ".wav";
constexpr int maxNumberedNames = 9999;
} // namespace

RendersIndex::RendersIndex (const juce::File& indexFile) : file (indexFile), entries (readJsonMembersFile (indexFile))
{
}

RendersIndex::Place RendersIndex::findOrName (const juce::String& renderKey, const juce::File& folder,
                                              const juce::String& fileName) const
{
    const auto entry =
        std::find_if (entries.begin(), entries.end(), [&] (const auto& e) { return e.name == renderKey; });
    const auto known = entry != entries.end() ? fileAt (stringOrEmpty (entry->value)) : juce::File();

    // A known file in some other folder does not count, as the caller wants one in this folder.
    if (known.existsAsFile() && known.getParentDirectory() == folder)
        return { known, true };

    auto stem = ascii::trimSpaces (legalFileStem (ascii::trimSpaces (fileName)));

    if (stem.isEmpty())
        stem = namelessStem;

    // Number 1 is the bare stem, so "take.wav" is tried before "take 2.wav".
    for (auto number = 1; number <= maxNumberedNames; ++number)
        if (const auto candidate = numberedFile (folder, stem, number, extension); ! candidate.exists())
            return { candidate, false };

    return { folder.getNonexistentChildFile ("./" + stem, extension, false), false };
}

void RendersIndex::addAndSave (const juce::String& renderKey, const juce::File& exported)
{
    JsonMembers kept;
    std::optional<size_t> place;

    // An older entry under the same path is that of a deleted file whose name has just been given to another render.
    for (auto& entry : entries)
        if (const auto indexed = fileAt (stringOrEmpty (entry.value)); indexed.existsAsFile() && indexed != exported)
        {
            // The size before the push is the index that this entry is about to get. If the first
            // of three entries is gone and the third has the key, the second lands at 0 and place
            // becomes 1.
            place = entry.name == renderKey ? std::optional (kept.size()) : place;
            kept.push_back (std::move (entry));
        }

    // A render exported to a new folder replaces its old path, so its key is not entered twice.
    if (place)
        kept[*place].value = exported.getFullPathName();
    else
        kept.push_back ({ renderKey, exported.getFullPathName() });

    entries = std::move (kept);
    writeJsonFile (file, entries);
}
} // namespace tavrel
