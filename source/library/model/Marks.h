#pragma once

#include <juce_core/juce_core.h>

#include <set>

namespace tavrel
{
enum class SourceFilter
{
    both = 0,
    catalogue = 1,
    own = 2
};

/** The user's marks on vocals, by id, and the list options that go with them into every project. */
struct Marks
{
    std::set<juce::String> favourites;
    std::set<juce::String> heard;
    std::set<juce::String> used;
    bool hideDownloaded = false;
    SourceFilter sourceFilter = SourceFilter::both;

    static Marks fromVar (const juce::var&);
    juce::var toVar() const;

    bool operator== (const Marks&) const = default;
};
} // namespace tavrel
