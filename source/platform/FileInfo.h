#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace tavrel
{
/** Times are milliseconds since 1970. JUCE's own file times are whole seconds on Linux. */
struct FileInfo
{
    juce::int64 size = 0;
    juce::int64 modifiedMs = 0;
    juce::int64 accessedMs = 0;
};

/** None for an empty path, a missing file or a folder. */
std::optional<FileInfo> fileInfo (const juce::File&);

/** Leaves the modification time exactly as it is. */
bool setAccessTime (const juce::File&, juce::Time);
} // namespace tavrel
