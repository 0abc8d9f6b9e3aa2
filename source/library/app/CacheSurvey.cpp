/*
 * Finds out on the pool which catalogue vocals have no cached file or only a stale one, and
 * answers later questions from that memory. A new catalogue or a changed folder starts a survey,
 * examine reads the files, and finish swaps in the result. Only one survey runs at a time, so
 * finish also catches up with downloads and a new catalogue that came meanwhile.
 */
#include "library/app/CacheSurvey.h"

namespace tavrel
{
namespace
{
constexpr juce::int64 folderTimeResolutionMs = 2'000;

enum class Cached
{
    nothing,
    stale,
    fresh
};

Cached bestCached (const AudioCache& cache, const juce::String& id, const juce::String& updatedAt)
{
    const auto hasPreview = cache.has (id, CacheKind::preview);

    // A current preview settles it, without a look at the full file.
    if (hasPreview && ! cache.isStale (id, CacheKind::preview, updatedAt))
        return Cached::fresh;

    if (! cache.has (id, CacheKind::full))
        return hasPreview ? Cached::stale : Cached::nothing;

    // A full file is refreshed by its own rule, so it never calls for a first preview.
    return hasPreview && cache.isStale (id, CacheKind::full, updatedAt) ? Cached::stale : Cached::fresh;
}
} // namespace

CacheSurvey::CacheSurvey (const juce::File& cacheFolder, Tasks& pool, std::function<void()> countsChanged)
    : folder (cacheFolder), tasks (pool), onCountsChanged (std::move (countsChanged))
{
}

void CacheSurvey::setCatalogue (const std::vector<Vocal>& vocals)
{
    auto entries = std::make_shared<std::vector<Entry>>();

    for (const auto& vocal : vocals)
        if (! vocal.mine)
            entries->push_back ({ vocal.id, vocal.updatedAt });

    catalogue = std::move (entries);
    start();
}

void CacheSurvey::repeatIfFolderChanged()
{
    // Findings without a folder time differ from every time, so they lead to another survey.
    if (findings.folderTime != folder.getLastModificationTime())
        start();
}

void CacheSurvey::noteStored (const juce::String& id)
{
    strikeOff (id);

    // The running survey may have looked before this file arrived, and its result would then list
    // the id again.
    if (running)
        storedWhileRunning.add (id);
}

DownloadedCounts CacheSurvey::getCounts() const
{
    // Stale vocals count as saved. The findings may be about an older, longer catalogue: 100
    // entries with 10 missing give 90, cut to 80 if the present one has only 80.
    const auto saved = std::min (findings.catalogue->size() - findings.missing.size(), catalogue->size());
    return { static_cast<int> (saved), static_cast<int> (catalogue->size()) };
}

std::optional<juce::String> CacheSurvey::firstWanted (const std::function<bool (const juce::String&)>& skip) const
{
    for (const auto* ids : { &findings.missing, &findings.stale })
        if (const auto id = std::ranges::find_if_not (*ids, skip); id != ids->end())
            return *id;

    return std::nullopt;
}

bool CacheSurvey::confirmWanted (const Vocal& vocal)
{
    if (! vocal.mine && bestCached (AudioCache (folder), vocal.id, vocal.updatedAt) != Cached::fresh)
        return true;

    const auto before = getCounts();
    noteStored (vocal.id);

    if (getCounts() != before)
        onCountsChanged();

    return false;
}

CacheSurvey::Findings CacheSurvey::examine (const juce::File& folder, const Catalogue& catalogue)
{
    Findings findings { catalogue };
    // Read before the files, so that a change made during the survey leaves a different time
    // behind and leads to another.
    const auto folderTime = folder.getLastModificationTime();

    // A folder changed 1.5 s ago gets no time here, one changed 5 s ago does.
    if (std::abs (juce::Time::currentTimeMillis() - folderTime.toMilliseconds()) > folderTimeResolutionMs)
        findings.folderTime = folderTime;

    const AudioCache cache (folder);

    for (const auto& [id, updatedAt] : *catalogue)
    {
        if (Tasks::shouldStop())
            break;

        if (const auto cached = bestCached (cache, id, updatedAt); cached != Cached::fresh)
            (cached == Cached::nothing ? findings.missing : findings.stale).push_back (id);
    }

    return findings;
}

void CacheSurvey::start()
{
    if (std::exchange (running, true))
        return;

    tasks.run (
        juce::WeakReference<CacheSurvey> (this),
        [folder = folder, entries = catalogue] { return examine (folder, entries); },
        [] (CacheSurvey& survey, Findings result) { survey.finish (std::move (result)); });
}

void CacheSurvey::finish (Findings result)
{
    const auto before = getCounts();
    findings = std::move (result);
    // Cleared before the call of start below, which would otherwise return at once.
    running = false;

    for (const auto& id : std::exchange (storedWhileRunning, {}))
        strikeOff (id);

    // The catalogue was replaced during the survey, when setCatalogue's own call of start did
    // nothing.
    if (! isReady())
        start();

    if (getCounts() != before)
        onCountsChanged();
}

void CacheSurvey::strikeOff (const juce::String& id)
{
    std::erase (findings.missing, id);
    std::erase (findings.stale, id);
}
} // namespace tavrel
