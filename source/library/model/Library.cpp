/*
 * Keeps the vocals in one vector, with a map from each id to its first position and a list index
 * that runs parallel to the vector. Appending and replacing bring both up to date in place, while
 * loading and removing move positions and so go through reindex(). Each path that changes the
 * vocals also raises the revision.
 */
#include "library/model/Library.h"

#include "platform/Json.h"
#include "platform/Values.h"

#include <algorithm>

namespace tavrel
{
const Vocal* Library::find (const juce::String& id) const
{
    const auto entry = indexById.find (id);
    return entry == indexById.end() ? nullptr : &vocals[entry->second];
}

void Library::load (const juce::var& catalogue)
{
    const auto& stored = elementsOf (catalogue["vocals"]);

    vocals.clear();
    vocals.reserve (static_cast<size_t> (stored.size()));

    for (const auto& element : stored)
        vocals.push_back (Vocal::fromVar (element));

    catalogVersion = stringOrEmpty (catalogue["catalog_version"]);
    reindex();
}

juce::var Library::toVar() const
{
    juce::Array<juce::var> stored;
    stored.ensureStorageAllocated (static_cast<int> (vocals.size()));

    for (const auto& vocal : vocals)
        stored.add (vocal.toVar());

    return jsonObject ({ { "catalog_version", catalogVersion }, { "vocals", std::move (stored) } });
}

int Library::merge (const juce::var& reply)
{
    auto changes = 0;

    for (const auto& element : elementsOf (reply["vocals"]))
    {
        auto vocal = Vocal::fromVar (element);

        // Two elements without an id would otherwise replace one another.
        if (vocal.id.isEmpty())
            continue;

        // The service has no say over which local files are played or deleted.
        vocal.mine = false;
        vocal.localPath.clear();

        // Only a catalogue vocal may be replaced here. When an own recording alone has the id, the
        // catalogue vocal is added behind it.
        if (auto* known = findCatalogueVocal (vocal.id))
            replace (static_cast<size_t> (known - vocals.data()), std::move (vocal));
        else
            append (std::move (vocal));

        ++changes;
        ++revision;
    }

    // Any other value would become a text such as "[Array]", sent as the version in every later sync.
    if (const auto version = stringOrEmpty (reply["catalog_version"]); version.isNotEmpty())
        catalogVersion = version;

    // Deletions come last, so a vocal that the reply both sends and deletes ends up gone, and
    // counts twice.
    return changes + removeCatalogueVocals (elementsOf (reply["deleted"]));
}

void Library::upsertOwn (Vocal vocal)
{
    vocal.mine = true;

    // The map gives the first vocal with the id, whatever its source, so a catalogue vocal found
    // there turns into an own recording.
    if (const auto entry = indexById.find (vocal.id); entry != indexById.end())
        replace (entry->second, std::move (vocal));
    else
        append (std::move (vocal));

    ++revision;
}

bool Library::remove (const juce::String& id)
{
    if (find (id) == nullptr)
        return false;

    // A copy, because the caller's id may belong to a vocal that is about to move.
    std::erase_if (vocals, [id] (const Vocal& vocal) { return vocal.id == id; });
    reindex();
    return true;
}

void Library::setMarks (const Marks& newMarks)
{
    // The list index stores these two marks alone. The source filter and hideDownloaded are read
    // from marks at each query, so a change of them needs no pass over the entries.
    const auto rowMarksChanged = newMarks.favourites != marks.favourites || newMarks.used != marks.used;
    marks = newMarks;

    if (rowMarksChanged)
        listIndex.mark (vocals, marks);
}

void Library::append (Vocal vocal)
{
    // Has to come before push_back(), while the size is still the new vocal's position and its id
    // has not been moved away. An id already in the map keeps its first position.
    indexById.try_emplace (vocal.id, vocals.size());
    vocals.push_back (std::move (vocal));
    listIndex.update (vocals, vocals.size() - 1, marks);
}

void Library::replace (size_t index, Vocal vocal)
{
    vocals[index] = std::move (vocal);
    listIndex.update (vocals, index, marks);
}

void Library::reindex()
{
    indexById.clear();

    for (size_t index = 0; index < vocals.size(); ++index)
        indexById.try_emplace (vocals[index].id, index);

    listIndex.rebuild (vocals, marks);
    ++revision;
}

Vocal* Library::findCatalogueVocal (const juce::String& id)
{
    const auto first = indexById.find (id);

    // An own recording may come first under the same id, so the walk goes on behind it. An unknown
    // id starts at the end and gives null.
    for (auto index = first == indexById.end() ? vocals.size() : first->second; index < vocals.size(); ++index)
        if (! vocals[index].mine && vocals[index].id == id)
            return &vocals[index];

    return nullptr;
}

int Library::removeCatalogueVocals (const juce::Array<juce::var>& ids)
{
    // A set, so that an id sent twice counts once. All lookups are done before the erase, which
    // leaves the map out of date until reindex().
    std::set<juce::String> doomed;

    for (const auto& id : ids)
        if (findCatalogueVocal (id.toString()) != nullptr)
            doomed.insert (id.toString());

    if (std::erase_if (vocals, [&] (const Vocal& vocal) { return ! vocal.mine && doomed.contains (vocal.id); }) > 0)
        reindex();

    return static_cast<int> (doomed.size());
}
} // namespace tavrel
