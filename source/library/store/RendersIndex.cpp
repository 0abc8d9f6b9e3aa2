#include "library/store/RendersIndex.h"

#include "library/store/FileNames.h"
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

RendersIndex::RendersIndex (const juce::File& indexFile) : file (indexFile), data (readJsonFile (indexFile))
{
    if (! isJsonObject (data))
        data = jsonObject();
}

RendersIndex::Place RendersIndex::findOrName (const juce::String& renderKey, const juce::File& folder,
                                              const juce::String& fileName) const
{
    const auto known = fileAt (stringOrEmpty (data[juce::Identifier (renderKey)]));

    if (known.existsAsFile() && known.getParentDirectory() == folder)
        return { known, true };

    auto stem = legalFileStem (fileName.trim()).trim();

    if (stem.isEmpty())
        stem = namelessStem;

    for (auto number = 1; number <= maxNumberedNames; ++number)
        if (const auto candidate = numberedFile (folder, stem, number, extension); ! candidate.exists())
            return { candidate, false };

    return { folder.getNonexistentChildFile ("./" + stem, extension, false), false };
}

void RendersIndex::addAndSave (const juce::String& renderKey, const juce::File& exported)
{
    const auto kept = jsonObject();

    // An older entry under the same path is that of a deleted file whose name has just been given to another render.
    for (const auto& [key, path] : data.getDynamicObject()->getProperties())
        if (const auto indexed = fileAt (stringOrEmpty (path)); indexed.existsAsFile() && indexed != exported)
            kept.getDynamicObject()->setProperty (key, path);

    kept.getDynamicObject()->setProperty (renderKey, exported.getFullPathName());
    data = kept;
    writeJsonFile (file, data);
}
} // namespace tavrel
