#include "library/store/CatalogFile.h"

#include "library/store/SaveLock.h"
#include "platform/Json.h"
#include "platform/Values.h"
#include "platform/WholeFile.h"

namespace tavrel
{
namespace
{
std::string_view textOf (const juce::MemoryBlock& content)
{
    return { content.begin(), content.getSize() };
}

size_t hashOf (std::string_view text)
{
    return std::hash<std::string_view> {}(text);
}

std::map<juce::String, Vocal> recordingsIn (const Library& library)
{
    std::map<juce::String, Vocal> recordings;

    for (const auto& vocal : library.getVocals())
        if (vocal.mine)
            recordings.try_emplace (vocal.id, vocal);

    return recordings;
}

bool sameKey (const Vocal& a, const Vocal& b)
{
    return a.key == b.key && a.keyOrigin == b.keyOrigin;
}

/** Ours with their edits. Where both changed the same thing ours is the later, but a key that the user chose beats one
    that was read from a name. */
Vocal combine (const Vocal& before, Vocal ours, const Vocal& theirs)
{
    if (ours.name == before.name)
        ours.name = theirs.name;

    if (sameKey (ours, before) || (theirs.keyOrigin == KeyOrigin::manual && ours.keyOrigin != KeyOrigin::manual))
    {
        ours.key = theirs.key;
        ours.keyOrigin = theirs.keyOrigin;
    }

    return ours;
}
} // namespace

bool CatalogFile::load (Library& library)
{
    const auto content = readWholeFile (file);
    const auto catalogue = content ? parseJson (textOf (*content)) : juce::var();

    if (! isJsonObject (catalogue))
        return false;

    library.load (catalogue);
    lastSeen = recordingsIn (library);

    // Not hashed here: every instance loads and few ever save, so the first save parses the file again instead.
    lastSeenHash.reset();
    return true;
}

bool CatalogFile::save (Library& library)
{
    const SaveLock lock (file);
    adoptChangesOfOthers (library);

    const auto text = toJsonText (library.toVar());

    if (const auto hash = hashOf (text); hash != lastSeenHash)
    {
        if (! writeWholeFile (file, text.data(), text.size()))
            return false;

        lastSeenHash = hash;
    }

    lastSeen = recordingsIn (library);
    return true;
}

void CatalogFile::adoptChangesOfOthers (Library& library)
{
    // File times are too coarse to tell two saves apart, so the content is compared.
    const auto content = readWholeFile (file);
    const auto hash = content ? std::optional (hashOf (textOf (*content))) : std::nullopt;

    if (std::exchange (lastSeenHash, hash) == hash || ! content)
        return;

    const auto catalogue = parseJson (textOf (*content));

    if (! isJsonObject (catalogue))
        return;

    Recordings stored;

    for (const auto& element : elementsOf (catalogue["vocals"]))
    {
        const auto theirs = Vocal::fromVar (element);

        if (! theirs.mine || ! stored.try_emplace (theirs.id, theirs).second)
            continue;

        const auto before = lastSeen.find (theirs.id);
        const auto* ours = library.find (theirs.id);

        if (before == lastSeen.end() && (ours == nullptr || ! ours->mine))
            library.upsertOwn (theirs);
        else if (before != lastSeen.end() && ours != nullptr && ours->mine)
            library.upsertOwn (combine (before->second, *ours, theirs));
    }

    for (const auto& [id, recording] : lastSeen)
        if (! stored.contains (id))
            library.remove (id);

    lastSeen = std::move (stored);
}
} // namespace tavrel
