#pragma once

#include "audio/engine/Engine.h"
#include "audio/render/RenderWorker.h"
#include "library/app/AppTiming.h"
#include "library/app/CacheSurvey.h"
#include "library/app/CurrentClip.h"
#include "library/app/Deadline.h"
#include "library/app/FailureTimes.h"
#include "library/app/PrefetchRight.h"
#include "library/app/PreviewQueue.h"
#include "library/app/PreviewReply.h"
#include "library/app/Rules.h"
#include "library/app/Watches.h"
#include "library/model/Library.h"
#include "library/model/ProjectState.h"
#include "library/store/AppSettings.h"
#include "library/store/AudioCache.h"
#include "library/store/CatalogFile.h"
#include "library/store/Import.h"
#include "library/store/MarksStore.h"
#include "service/Account.h"
#include "service/Tasks.h"

#include <juce_events/juce_events.h>

namespace tavrel
{
/** How far a vocal is on its way to being the user's. */
enum class VocalState
{
    previewOnly = 0,
    claiming = 1,
    downloading = 2,
    owned = 3,     ///< The full file is not in the cache.
    downloaded = 4 ///< So is every recording of the user's own.
};

/** The model behind one instance's window. Message thread only: whatever may block runs on the pool with copies, and
    its answer is dropped when the App is gone. An operation tells the listeners what it changed. */
class App final : private juce::Timer, private Account::Listener, private MarksStore::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Something that the window shows may have changed. */
        virtual void appChanged() {}

        /** Every 33 ms. */
        virtual void appTick() {}

        /** A render was asked for, or one of its keys arrived or failed. */
        virtual void renderChanged() {}

        /** Credits arrived for a vocal that the user wanted. */
        virtual void askToSpend (const juce::String& /*vocalId*/) {}

        virtual void importFinished (const ImportReport&) {}
    };

    explicit App (Engine&, AppTiming = {});
    ~App() override;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** Called whenever getState() may have changed, so that a copy can be kept for other threads. */
    std::function<void()> onStateChanged;

    /** The account must outlive the App. */
    void setAccount (Account*);
    void setBackgroundPrefetch (bool allowed);
    void setSampleRate (double);

    /** What is on disk is rendered at once, even when it is stale: the host may be about to bounce. */
    void applyState (const ProjectState&);

    void timerCallback() override;

    // The project.

    const ProjectState& getState() const { return state; }

    void setKey (const std::optional<Key>&);
    void setVolumeDb (float);
    void setOneShot (bool);
    void setStartOn (StartMode);
    void setProfile (StyleProfile);
    void setAmount (float);
    void setNoReverb (bool);
    void setReverse (bool);

    /** Also turns fit-to-key off. */
    void setSemitones (int);

    /** The listeners are not told: it is the window that has changed. */
    void setUiScale (float);

    // The list and the marks.

    const Library& getLibrary() const { return library; }

    /** Changes whenever the list's rows or its status may have. The library's pointers hold until it does. */
    juce::int64 getListRevision() const { return library.getRevision() + listChanges; }

    void setListTab (ListTab);
    void setSearch (const juce::String&);
    void setHideDownloaded (bool);
    void setSourceFilter (SourceFilter);

    /** The rows in view. Their previews are fetched and rendered ahead of a click. */
    void setListOrder (const juce::StringArray& ids);

    bool isFavourite (const juce::String& id) const { return library.getMarks().favourites.contains (id); }
    bool isUsed (const juce::String& id) const { return library.getMarks().used.contains (id); }
    void toggleFavourite (const juce::String& id);
    void setUsed (const juce::String& id, bool);

    // The stage.

    /** Null when nothing is selected, or the catalogue does not have it. */
    const Vocal* getSelected() const;

    void select (const juce::String& id, bool andPlay);
    void play();
    void stop();
    void togglePlay();

    /** For what it publishes about playback. */
    const Engine& getEngine() const { return engine; }

    const CurrentClip& getCurrentClip() const { return currentClip; }

    /** The current clip is of the selected vocal, at the current settings. */
    bool clipMatches() const;

    /** Such as "Moved down 2 to fit C major", and the length. Empty without a selection. */
    juce::String keyFitText() const;

    /** From the last click that played a vocal to its sound; -1 until one was measured. */
    double getClickToSoundMs() const { return click.getClickToSoundMs(); }

    /** The current clip matches, and was made from the vocal's best file. */
    bool canExport() const;

    /** A WAV file of the current clip, or juce::File() when there is none to give. */
    juce::File exportForDrag() const;

    // Previews, claims and full files.

    bool isOwned (const juce::String& id) const;
    VocalState vocalState (const juce::String& id) const;

    /** The status word of the vocal's last failed claim or download, or empty. */
    juce::String errorFor (const juce::String& id) const;

    /** The file that the vocal is played from, or juce::File(). An own recording's may be gone. */
    juce::File bestFile (const Vocal&) const;
    bool hasLocalAudio (const juce::String& id) const;
    bool hasPreviewFailed (const juce::String& id) const { return previews.hasFailed (id); }

    /** Touches no file. */
    DownloadedCounts downloadedCounts() const { return survey.getCounts(); }

    /** Gets the full file, spending a credit unless the vocal is owned. */
    void keep (const juce::String& id);

    /** Opens the credits page. With an id, askToSpend follows when the credits arrive. */
    void buyCredits (const juce::String& id);

    /** The vocal for which credits arrived and have not been spent or declined yet. */
    const juce::String& getSpendWaiting() const { return spendWaiting; }
    void clearSpendWaiting();

    // The service.

    void syncCatalog();
    bool isSyncing() const { return syncing; }

    /** Why the last sync failed: "offline", "catalog 503" or "bad catalog". Empty when it did not. */
    const juce::String& getCatalogStatus() const { return catalogStatus; }

    bool isOffline() const { return offline; }

    /** Asks whether this version is supported and, once a day, which is the latest. */
    void checkVersionGate();

    bool updateRequired() const { return library.isUpdateRequired(); }
    juce::String updateRequiredUrl() const;
    std::optional<UpdateOffer> updateOffer() const;
    void dismissUpdate();

    // The user's settings.

    const SettingValues& getSettings() const { return settings; }
    juce::File saveFolder() const { return settings.resolveSaveFolder(); }
    void setSaveFolder (const juce::String& path);
    void setAskBeforeSpending (bool);

    // The user's own recordings. Other ids are ignored, and any number of ids costs one save.

    void importInBackground (const juce::Array<juce::File>& filesAndFolders,
                             std::function<void (const ImportReport&)> done = {});
    bool isImporting() const { return importsInProgress > 0; }
    const ImportReport& getLastImport() const { return lastImport; }

    void setOwnKey (const juce::StringArray& ids, const std::optional<Key>&);
    void renameOwn (const juce::String& id, const juce::String& name);
    void removeOwn (const juce::StringArray& ids);

private:
    enum class Debounce
    {
        no,
        yes
    };

    /** What to do about a cached file of which the service has a newer version. */
    enum class IfStale
    {
        waitForFresh,
        renderAnyway
    };

    /** A refresh replaces a stale full file without the user seeing a download or an error. */
    enum class FullFetch
    {
        download,
        refresh
    };

    struct Rendering
    {
        /** Clips and results of older generations are dropped. */
        int generation = 0;

        /** The file of the last request. */
        juce::File source;

        /** The untransposed clip of that request has not arrived. */
        bool busy = false;

        /** A request waits for the stage to stop, because the file was replaced under the sounding clip. */
        bool deferred = false;

        /** The selected vocal, while its render waits for a fresher file. */
        juce::String pendingVocal;
        Deadline pendingUntil;
    };

    struct FullFiles
    {
        std::set<juce::String> claiming, downloading, refreshing;
        FailureTimes refreshFailures;
        std::map<juce::String, juce::String> errors;
    };

    struct BackgroundWork
    {
        bool prefetchAllowed = false;
        bool prefetchInFlight = false;
        bool probeInFlight = false;
        Deadline nextPrefetch, nextProbe, nextSurvey;
        std::set<juce::String> previewMissing;
        PrefetchRight prefetchRight;
    };

    void accountChanged() override;
    void creditsArrived (const juce::String& id) override;
    void marksChanged() override;

    void notifyAppChanged();
    void notifyListChanged();
    void notifyRenderChanged();

    void fitSelected();
    void refitSelected();
    void applyProfile();
    void renderEdit();
    void prepareSelected (IfStale = IfStale::waitForFresh);
    void prepareIfSilent();
    void fetchFresherFile (const Vocal&, IfStale);
    void fetchWhatIsMissing (const Vocal&);
    void stopIfNoSoundIsComing();

    void resetRenders();
    void requestRender (Debounce = Debounce::no);
    void renderFinished (const RenderWorker::Result&);
    void setCurrentClip (std::shared_ptr<const Clip>);
    void resumeWaitingRenders();
    void prefetchRenders();

    std::optional<CacheKind> bestCacheKind (const Vocal&) const;
    bool needsPreview (const juce::String& id) const;
    bool bestIsStale (const Vocal&) const;
    bool isBeingFetched (const juce::String& id) const;
    void adoptCacheStamps();

    void requestPreview (const Vocal&, void (App::*answer) (const juce::String&, const PreviewReply&));
    void fetchPreview (const Vocal&);
    void previewArrived (const juce::String& id, const PreviewReply&);
    void pumpPreviews();
    void backgroundTick();
    void prefetchNextPreview();
    void prefetchArrived (const juce::String& id, const PreviewReply&);

    void claimAnswered (const juce::String& id, const Account::ClaimResult&);
    void ensureFullFile (const Vocal&);
    void fetchFull (const juce::String& id, FullFetch);
    void downloadFull (const juce::String& id, const juce::String& url, FullFetch);
    void beginFullFetch (const juce::String& id, FullFetch);
    void endFullFetch (const juce::String& id, FullFetch, const juce::String& errorWord);
    void notifyOfFailure (const juce::String& errorWord);

    void catalogArrived (const Api::Response&);
    void mergeCatalog (const juce::var& reply);
    void recordReplyStatus (int status);
    void probeService();
    void recordUpdateCheck (const juce::var& reply, juce::int64 askedAtMs);
    void applySupported (const juce::var& reply);
    void markUpdateRequired (const juce::var& reply);

    /** While an update is required, only what the user owns may sound, from the stage or from MIDI. */
    void silenceIfNotPlayable();

    const Vocal* findOwn (const juce::String& id) const;
    void addImported (const ImportResult&);
    void backfillOwnKeys();
    bool assignKey (const juce::String& id, const std::optional<Key>&, KeyOrigin);
    void clearSelection();
    void saveOwnChange();
    void saveCatalog();

    const AppTiming timing;
    Engine& engine;
    Account* account = nullptr;
    const std::shared_ptr<Tasks> tasks = Tasks::shared();
    const std::shared_ptr<MarksStore> marks;
    juce::ListenerList<Listener> listeners;

    ProjectState state;
    AppSettings settings;

    Library library;
    CatalogFile catalogFile;
    juce::int64 listChanges = 0;
    juce::StringArray listOrder;
    bool syncing = false;
    juce::String catalogStatus;
    bool offline = false;

    const AudioCache cache;
    CacheSurvey survey;
    PreviewQueue previews;
    FullFiles fullFiles;
    BackgroundWork background;
    juce::String spendWaiting;

    int importsInProgress = 0;
    ImportReport lastImport;

    RenderWorker worker;
    double sampleRate = 44100.0;
    Rendering rendering;
    CurrentClip currentClip;
    ClickWatch click;
    SettingsWatch settingsWatch;

    JUCE_DECLARE_WEAK_REFERENCEABLE (App)
    JUCE_DECLARE_NON_COPYABLE (App)
};
} // namespace tavrel
