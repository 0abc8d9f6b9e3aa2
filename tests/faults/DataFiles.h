#pragma once

#include <juce_core/juce_core.h>

#include <map>

namespace tavrel::test
{
/** The files that a session leaves behind: catalog.json with an own recording, state.json, settings.json,
    renders-index.json, account.json and credentials.dat. Each file's name maps to its place and its bytes. */
struct DataFiles
{
    struct File
    {
        juce::File place;
        juce::MemoryBlock bytes;
    };

    /** Signs in, marks, changes a setting, adds a recording and exports, against a stand-in that lives meanwhile. */
    static DataFiles fromASession();

    /** Puts every file back as it was. */
    void restore() const;

    std::map<juce::String, File> files;
};
} // namespace tavrel::test
