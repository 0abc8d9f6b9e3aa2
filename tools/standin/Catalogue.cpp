/*
 * Keeps a list of vocals and a counter that goes up with each change, so that a client that names
 * the version it last saw can be told what has changed or gone since. An entry carries the
 * revision that last wrote it, and a removed id keeps the revision of its removal. The version
 * text joins a hash of the starting vocals to the counter. Nothing here locks, so calls from
 * several threads need a lock around them.
 */
#include "standin/Catalogue.h"

#include "platform/Json.h"

namespace tavrel::standin
{
namespace
{
/** Not the time of day, or every restart would make the files that clients have cached look stale. */
juce::String stampOf (int revision)
{
    // Months count from 0 and the last argument asks for UTC, so this is the start of 1 January
    // 2025. Each revision adds one second: revision 75 gives 2025-01-01T00:01:15.000000+00:00.
    const juce::Time first (2025, 0, 1, 0, 0, 0, 0, false);
    const std::time_t seconds = first.toMilliseconds() / 1000 + revision;

    std::tm utc {};
    gmtime_r (&seconds, &utc);

    char text[40];
    std::strftime (text, sizeof (text), "%FT%T.000000+00:00", &utc);
    return text;
}

juce::var toVar (const Vocal& vocal)
{
    juce::Array<juce::var> peaks;
    for (const auto peak : vocal.peaks)
        peaks.add (std::round (peak * 1000.0) / 1000.0);

    const auto key =
        vocal.key ? jsonObject ({ { "pc", vocal.key->pitchClass }, { "mode", vocal.key->minor ? "minor" : "major" } })
                  : juce::var();
    // A number of 0 or less counts as none and makes both fields null, while 42 gives the code
    // TVL-0042.
    const auto numbered = vocal.catalogNumber > 0;

    return jsonObject ({
        { "id", vocal.id },
        { "name", vocal.name },
        { "key", key },
        { "bpm", vocal.bpm },
        { "is_loop", vocal.isLoop },
        { "duration", vocal.duration },
        { "voice", vocal.isGroup ? "group" : "solo" },
        { "has_preview", vocal.preview != nullptr },
        { "updated_at", vocal.updatedAt },
        { "source", "tavrel" },
        { "hook_start", vocal.hookStart ? juce::var (*vocal.hookStart) : juce::var() },
        { "new_at", stringOrNull (vocal.newAt) },
        { "catalog_number", numbered ? juce::var (vocal.catalogNumber) : juce::var() },
        { "code",
          numbered ? juce::var ("TVL-" + juce::String (vocal.catalogNumber).paddedLeft ('0', 4)) : juce::var() },
        { "peaks", peaks },
    });
}
} // namespace

Catalogue::Catalogue (std::vector<Vocal> vocals)
{
    juce::uint64 hash = 0;

    for (auto& vocal : vocals)
    {
        if (vocal.updatedAt.isEmpty())
            vocal.updatedAt = stampOf (revision);

        // The hash takes in the stamp, so that must be set first, and it must be worked out before
        // the move below empties the vocal. Multiplying by 31 makes the order of the vocals count
        // too.
        hash = hash * 31 + (juce::uint64) toJsonLine (toVar (vocal)).hashCode64();
        entries.push_back ({ std::move (vocal), revision });
    }

    edition = juce::String::toHexString ((juce::int64) hash);
}

void Catalogue::put (Vocal vocal)
{
    ++revision;
    // An id that comes back must leave the deletions, or one reply could name it as both changed
    // and deleted.
    deletedAt.erase (vocal.id);

    const auto old = std::ranges::find (entries, vocal.id, [] (const Entry& entry) { return entry.vocal.id; });

    // A copy of the present entry, changed and put back, still carries the present stamp.
    if (vocal.updatedAt.isEmpty() || (old != entries.end() && old->vocal.updatedAt == vocal.updatedAt))
        vocal.updatedAt = stampOf (revision);

    if (old == entries.end())
        entries.push_back ({ std::move (vocal), revision });
    else
        *old = { std::move (vocal), revision };
}

void Catalogue::remove (const juce::String& id)
{
    // Removing an unknown id leaves the revision, and with it the version, as it was.
    if (std::erase_if (entries, [&] (const Entry& entry) { return entry.vocal.id == id; }) > 0)
        deletedAt[id] = ++revision;
}

// The pointer leads into entries, so it must not be kept across a put or a remove.
const Vocal* Catalogue::find (const juce::String& id) const
{
    for (const auto& entry : entries)
        if (entry.vocal.id == id)
            return &entry.vocal;

    return nullptr;
}

juce::String Catalogue::getVersion() const
{
    return versionAt (revision);
}

juce::String Catalogue::versionAt (int someRevision) const
{
    // The ":" and the "+" show up a client that forgets to escape them.
    return edition + ":r+" + juce::String (someRevision);
}

juce::var Catalogue::changesSince (const juce::String& version) const
{
    // Counts down until the texts agree, which saves parsing what the client sent. With no match,
    // known ends at -1, below the 0 of the starting entries, so everything is newer. At revision
    // 5, a client that names revision 3 gets what carries 4 or 5.
    auto known = revision;
    while (known >= 0 && versionAt (known) != version)
        --known;

    juce::Array<juce::var> changed, deleted;

    for (const auto& entry : entries)
        if (entry.revision > known)
            changed.add (toVar (entry.vocal));

    for (const auto& [id, when] : deletedAt)
        if (when > known)
            deleted.add (id);

    return jsonObject ({ { "catalog_version", getVersion() }, { "vocals", changed }, { "deleted", deleted } });
}
} // namespace tavrel::standin
