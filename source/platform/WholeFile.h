#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
class NewFile;

enum class FileAccess
{
    standard,
    ownerOnly
};

/** Collects a file's content under a hidden name beside its target, so that the target is only ever wholly the old
    file or wholly the new one. The first failed write makes every later step fail. Unless it was put in place, the
    content is deleted with this object. */
class StagedFile
{
public:
    /** Creates the target's folder when it is missing. */
    explicit StagedFile (const juce::File& target, FileAccess = FileAccess::standard);
    ~StagedFile();

    bool append (const void* data, size_t size);

    /** Reads until the stream gives no more. Whether that was all of it is for the caller to judge. */
    bool append (juce::InputStream&);

    juce::int64 getSize() const { return size; }

    [[nodiscard]] bool replaceTarget();

    /** Puts the content under another name in the target's folder, unless that name is taken. Of two callers that
        race for a name only one succeeds, and the other may try again with the next. */
    [[nodiscard]] bool createAs (const juce::File&);

private:
    bool finish();

    const juce::File target;
    const juce::File staging;
    std::unique_ptr<NewFile> output;
    juce::int64 size = 0;
    bool intact = false;

    JUCE_DECLARE_NON_COPYABLE (StagedFile)
};

/** False when the content did not reach the disk in full; the old file is then as it was. */
bool writeWholeFile (const juce::File&, const void* data, size_t size, FileAccess = FileAccess::standard);

/** Writes UTF-8 without a byte-order mark. */
bool writeWholeFile (const juce::File&, const juce::String& text);

/** None when the file is missing, a folder, or could not be read to its end. */
std::optional<juce::MemoryBlock> readWholeFile (const juce::File&);
} // namespace tavrel
