#pragma once

#include "library/model/Vocal.h"
#include "library/store/AudioCache.h"
#include "service/Tasks.h"

#include <juce_core/juce_core.h>

namespace tavrel
{
struct DownloadedCounts
{
    /** The catalogue vocals that have a preview or a full file in the cache. */
    int saved = 0;
    int total = 0;

    bool operator== (const DownloadedCounts&) const = default;
};

/** Which of the catalogue's vocals the cache lacks. Finding that out takes thousands of file reads, so it is done on
    the pool and remembered. Message thread only. */
class CacheSurvey
{
public:
    /** `countsChanged` is called when a survey has changed the counts. */
    CacheSurvey (const juce::File& cacheFolder, Tasks&, std::function<void()> countsChanged);

    void setCatalogue (const std::vector<Vocal>&);
    void repeatIfFolderChanged();

    /** For a download of this instance, which then counts at once. */
    void noteStored (const juce::String& id);

    DownloadedCounts getCounts() const;

    /** The findings are about the present catalogue. */
    bool isReady() const { return findings.catalogue == catalogue; }

    /** In catalogue order, the first vocal without a file, or else the first whose files are all stale. */
    std::optional<juce::String> firstWanted (const std::function<bool (const juce::String& id)>& skip) const;

    /** Looks at this one vocal's files, which another instance may have fetched since the survey. */
    bool confirmWanted (const Vocal&);

private:
    struct Entry
    {
        juce::String id, updatedAt;
    };

    using Catalogue = std::shared_ptr<const std::vector<Entry>>;

    struct Findings
    {
        Catalogue catalogue;
        std::vector<juce::String> missing, stale;

        /** None when the folder had only just changed: its time is too coarse to show a further change. */
        std::optional<juce::Time> folderTime;
    };

    static Findings examine (const juce::File& folder, const Catalogue&);

    void start();
    void finish (Findings);
    void strikeOff (const juce::String& id);

    const juce::File folder;
    Tasks& tasks;
    const std::function<void()> onCountsChanged;

    Catalogue catalogue = std::make_shared<std::vector<Entry>>();
    Findings findings { catalogue };
    bool running = false;
    juce::StringArray storedWhileRunning;

    JUCE_DECLARE_WEAK_REFERENCEABLE (CacheSurvey)
    JUCE_DECLARE_NON_COPYABLE (CacheSurvey)
};
} // namespace tavrel
