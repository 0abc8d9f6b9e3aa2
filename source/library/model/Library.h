#pragma once

#include "library/model/KeyFit.h"
#include "library/model/LibraryListIndex.h"
#include "library/model/ListTab.h"
#include "library/model/Marks.h"
#include "library/model/Vocal.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <unordered_map>
#include <vector>

namespace tavrel
{
/** The catalogue with the user's own recordings, and the list that the window shows of them. Message thread only.
    CatalogFile keeps it on disk. A pointer to one of its vocals holds until getRevision() changes. */
class Library
{
public:
    struct Row
    {
        const Vocal* vocal = nullptr;
        KeyFit fit;
    };

    struct Section
    {
        /** Empty when the list is not grouped by key. */
        juce::String title;
        std::vector<Row> rows;
    };

    /** In catalogue order. */
    const std::vector<Vocal>& getVocals() const { return vocals; }
    const juce::String& getCatalogVersion() const { return catalogVersion; }

    /** Rises with every change of the vocals. */
    juce::int64 getRevision() const { return revision; }

    /** The first vocal with this id, in constant time, or null. */
    const Vocal* find (const juce::String& id) const;

    void load (const juce::var& catalogue);
    juce::var toVar() const;

    /** Applies a sync reply, which cannot add, change or delete an own recording. Returns the number of changes. */
    int merge (const juce::var& reply);

    /** Adds the vocal as an own recording, or replaces the one with its id. */
    void upsertOwn (Vocal);

    /** False when no vocal has this id. */
    bool remove (const juce::String& id);

    const std::optional<Key>& getKey() const { return key; }
    void setKey (const std::optional<Key>& projectKey) { key = projectKey; }

    ListTab getListFilter() const { return listFilter; }
    void setListFilter (ListTab tab) { listFilter = tab; }

    const juce::String& getSearch() const { return search; }
    void setSearch (const juce::String&);

    const Marks& getMarks() const { return marks; }
    void setMarks (const Marks&);

    /** While an update is required, only what the user owns is listed. */
    bool isUpdateRequired() const { return updateRequired; }
    void setUpdateRequired (bool required) { updateRequired = required; }

    void setIsOwned (std::function<bool (const juce::String& id)> test) { isOwned = std::move (test); }

    /** The number of vocals that match both the tab and the search. */
    int count (ListTab, bool ignoreOptions = false) const;

    /** Those vocals grouped by how they fit the key, highest catalogue number first. No section is empty. */
    std::vector<Section> sections (ListTab) const;

private:
    /** The search text, read once for all the vocals that it is tried on. */
    struct Query
    {
        std::string foldedText;
        std::uint64_t foldedBytes = 0;
        std::optional<int> number;

        /** The keys whose names contain the text, a bit for each keyIndexOf. */
        std::uint32_t keys = 0;
    };

    void append (Vocal);
    void replace (size_t index, Vocal);
    void reindex();
    Vocal* findCatalogueVocal (const juce::String& id);
    int removeCatalogueVocals (const juce::Array<juce::var>& ids);

    /** The options are the source filter and "hide downloaded". The index is that of the vocal. */
    bool matches (const LibraryListIndex::Entry&, size_t index, ListTab, bool ignoreOptions) const;
    bool matchesSearch (const LibraryListIndex::Entry&) const;
    bool isDownloaded (const LibraryListIndex::Entry&, size_t index) const;

    std::vector<Vocal> vocals;
    std::unordered_map<juce::String, size_t> indexById;
    LibraryListIndex listIndex;
    juce::String catalogVersion;
    juce::int64 revision = 0;

    std::optional<Key> key;
    ListTab listFilter = ListTab::all;
    juce::String search;
    Query query;
    Marks marks;
    bool updateRequired = false;
    std::function<bool (const juce::String&)> isOwned;
};
} // namespace tavrel
