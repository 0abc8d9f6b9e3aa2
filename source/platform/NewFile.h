#pragma once

#include "platform/WholeFile.h"

namespace tavrel
{
/** The system's side of StagedFile. JUCE's streams hide short writes, and its move deletes the target first. */
class NewFile
{
public:
    /** Null when the file exists or cannot be made. */
    static std::unique_ptr<NewFile> create (const juce::File&, FileAccess);

    virtual ~NewFile() = default;

    virtual bool write (const void* data, size_t size) = 0;
    virtual bool flushToDisk() = 0;
};

bool renameReplacing (const juce::File& from, const juce::File& to);
bool renameUnlessTaken (const juce::File& from, const juce::File& to);
} // namespace tavrel
