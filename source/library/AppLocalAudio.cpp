/*
 * Answers which audio of a vocal is on disk and what state the vocal is in, from ownership, the
 * running fetches and cache. bestCacheKind chooses between full file and preview, and bestFile,
 * needsPreview and bestIsStale build on it, so a change there reaches rendering and downloading
 * alike. The user's own recordings bypass the cache: they have a localPath and count as owned.
 */
#include "library/App.h"

#include "platform/Folders.h"

namespace tavrel
{
bool App::isOwned (const juce::String& id) const
{
    if (account != nullptr && account->isSignedIn() && account->getProfile().owned.contains (id))
        return true;

    return findOwn (id) != nullptr;
}

// The order of the checks matters: a claim or download under way is reported before ownership is
// looked at.
VocalState App::vocalState (const juce::String& id) const
{
    if (findOwn (id) != nullptr)
        return VocalState::downloaded;

    if (fullFiles.claiming.contains (id))
        return VocalState::claiming;

    if (fullFiles.downloading.contains (id))
        return VocalState::downloading;

    if (! isOwned (id))
        return VocalState::previewOnly;

    return cache.has (id, CacheKind::full) ? VocalState::downloaded : VocalState::owned;
}

std::optional<CacheKind> App::bestCacheKind (const Vocal& vocal) const
{
    if (vocal.mine)
        return std::nullopt;

    const auto owned = isOwned (vocal.id);

    // A cached full file counts only while the vocal is owned. After signing out, for instance,
    // the choice falls to the preview.
    if (owned && cache.has (vocal.id, CacheKind::full))
        return CacheKind::full;

    // While an update is required, cached previews remain usable for owned vocals only.
    if ((owned || ! updateRequired()) && cache.has (vocal.id, CacheKind::preview))
        return CacheKind::preview;

    return std::nullopt;
}

juce::File App::bestFile (const Vocal& vocal) const
{
    if (vocal.mine)
        return fileAt (vocal.localPath);

    const auto kind = bestCacheKind (vocal);
    return kind ? cache.path (vocal.id, *kind) : juce::File();
}

bool App::hasLocalAudio (const juce::String& id) const
{
    const auto* vocal = library.find (id);
    return vocal != nullptr && bestFile (*vocal).existsAsFile();
}

bool App::needsPreview (const juce::String& id) const
{
    const auto* vocal = library.find (id);

    if (vocal == nullptr || vocal->mine)
        return false;

    const auto kind = bestCacheKind (*vocal);
    // A cached full file of an owned vocal makes the preview needless, even when that file is
    // stale.
    return ! kind || (kind == CacheKind::preview && cache.isStale (id, *kind, vocal->updatedAt));
}

bool App::bestIsStale (const Vocal& vocal) const
{
    const auto kind = bestCacheKind (vocal);
    return kind && cache.isStale (vocal.id, *kind, vocal.updatedAt);
}

bool App::isBeingFetched (const juce::String& id) const
{
    return previews.isInFlight (id) || fullFiles.downloading.contains (id);
}

void App::adoptCacheStamps()
{
    std::vector<std::pair<juce::String, juce::String>> stamps;

    // The pairs are collected before the task starts, so it works on its own copies and does not
    // read library.
    for (const auto& vocal : library.getVocals())
        if (! vocal.mine && vocal.updatedAt.isNotEmpty())
            stamps.emplace_back (vocal.id, vocal.updatedAt);

    if (stamps.empty())
        return;

    tasks->add (
        [cache = cache, stamps = std::move (stamps)]
        {
            for (const auto& [id, updatedAt] : stamps)
            {
                if (Tasks::shouldStop())
                    return;

                cache.adoptStamp (id, CacheKind::preview, updatedAt);
                cache.adoptStamp (id, CacheKind::full, updatedAt);
            }
        });
}
} // namespace tavrel
