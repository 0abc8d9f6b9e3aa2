#pragma once

#include "library/model/Library.h"

#include <juce_core/juce_core.h>

#include <map>

namespace tavrel
{
/** catalog.json, which every instance in every process saves. Each Library needs its own. Message thread only. */
class CatalogFile
{
public:
    explicit CatalogFile (const juce::File& catalogJson) : file (catalogJson) {}

    /** False, with the library untouched, for a missing or malformed file. */
    bool load (Library&);

    /** Writes the library, with any number of changes since the last save. What other instances did to own recordings
        in the meantime (added, renamed, keyed, removed) is first taken into the library, so a save can change it. */
    bool save (Library&);

private:
    using Recordings = std::map<juce::String, Vocal>;

    void adoptChangesOfOthers (Library&);

    const juce::File file;

    // The file as this instance last saw it, against which its own changes are told from those of others.
    Recordings lastSeen;
    std::optional<size_t> lastSeenHash;
};
} // namespace tavrel
