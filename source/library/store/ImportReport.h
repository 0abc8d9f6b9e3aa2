#pragma once

#include "library/model/Vocal.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace tavrel
{
/** What one import added, and how many files it skipped for each reason. */
struct ImportReport
{
    struct Entry
    {
        juce::String id;
        juce::String name;
        std::optional<Key> key;

        /** KeyOrigin::name when the key was read from the file's name. */
        KeyOrigin keySource = KeyOrigin::none;
    };

    std::vector<Entry> added;
    int tooLong = 0;
    int unreadable = 0;
    int tooBig = 0;
    int wrongType = 0;
    int overLimit = 0;

    /** Such as "Added 2. Skipped 1 longer than 30 seconds and 1 over 200 MB." */
    juce::String summary() const;
};
} // namespace tavrel
