/*
 * Joins a file's write time and size into one text, with FileInfo's defaults when neither is
 * known.
 */
#include "audio/render/FileStamp.h"

#include "platform/FileInfo.h"

namespace tavrel
{
juce::String fileStamp (const juce::File& file)
{
    const auto info = fileInfo (file).value_or (FileInfo {});
    return juce::String (info.modifiedMs) + ":" + juce::String (info.size);
}
} // namespace tavrel
