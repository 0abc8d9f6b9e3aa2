#pragma once

#include "platform/Json.h"

namespace tavrel
{
/** renders-index.json: which exported file holds which render. Read afresh for each export. It has an entry for each
    render exported into a folder where its file still lies, so it may grow past what a JSON object of ours holds. */
class RendersIndex
{
public:
    /** For a vocal whose name leaves nothing to call its file by. */
    static constexpr auto namelessStem = "Tavrel vocal";

    struct Place
    {
        juce::File file;

        /** The file already holds the render. Otherwise its name is free. */
        bool reused = false;
    };

    explicit RendersIndex (const juce::File& indexFile);

    Place findOrName (const juce::String& renderKey, const juce::File& folder, const juce::String& fileName) const;

    /** Also forgets the files that are gone. */
    void addAndSave (const juce::String& renderKey, const juce::File& exported);

private:
    const juce::File file;
    JsonMembers entries;
};
} // namespace tavrel
