#pragma once

#include "standin/Vocal.h"

#include <map>

namespace tavrel::standin
{
/** The vocals on offer, and the revision at which each last changed or went. */
class Catalogue
{
public:
    explicit Catalogue (std::vector<Vocal>);

    void put (Vocal);
    void remove (const juce::String& id);
    const Vocal* find (const juce::String& id) const;

    /** The same in every run that starts with the same vocals and makes as many changes. */
    juce::String getVersion() const;

    /** The catalogue endpoint's reply. A version that this catalogue never had gives everything. */
    juce::var changesSince (const juce::String& version) const;

private:
    struct Entry
    {
        Vocal vocal;
        int revision;
    };

    juce::String versionAt (int someRevision) const;

    std::vector<Entry> entries;
    std::map<juce::String, int> deletedAt;
    juce::String edition;
    int revision = 0;
};
} // namespace tavrel::standin
