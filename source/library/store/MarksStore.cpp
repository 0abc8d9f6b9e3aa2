/*
 * Keeps the user's marks in memory in step with a JSON file that several processes write. A change
 * takes the lock, reloads the file if its modification time has moved, applies the edit to that
 * fresh state, saves, and then tells the listeners. Between changes a timer makes the same
 * comparison, so that marks set elsewhere show up too.
 */
#include "library/store/MarksStore.h"

#include "library/store/SaveLock.h"
#include "platform/FileInfo.h"
#include "platform/Json.h"

#include <map>

namespace tavrel
{
namespace
{
juce::int64 modifiedMsOf (const juce::File& file)
{
    return fileInfo (file).value_or (FileInfo()).modifiedMs;
}
} // namespace

std::shared_ptr<MarksStore> MarksStore::forPath (const juce::File& file)
{
    static std::map<juce::String, std::weak_ptr<MarksStore>> registry;

    // The registry holds weak pointers, so it keeps no store alive. Once the last holder lets go,
    // lock() gives null and the next call makes a new store from the file.
    auto& entry = registry[file.getFullPathName()];
    auto store = entry.lock();

    if (store == nullptr)
        entry = store = std::make_shared<MarksStore> (file);

    return store;
}

MarksStore::MarksStore (const juce::File& stateJson, int watchPeriodMs) : path (stateJson)
{
    load();
    startTimer (watchPeriodMs);
}

MarksStore::~MarksStore()
{
    stopTimer();
}

template <typename Edit>
void MarksStore::change (Edit&& edit)
{
    JUCE_ASSERT_MESSAGE_THREAD

    {
        // What another process marked since the last look would otherwise be written over.
        const SaveLock lock (path);
        reloadIfChanged();
        edit();
        save();
    }

    // Called after the block, so the lock is already released when listeners run.
    notifyMarksChanged();
}

void MarksStore::toggleFavourite (const juce::String& id)
{
    setMark (&Marks::favourites, id, ! marks.favourites.contains (id));
}

void MarksStore::markHeard (const juce::String& id)
{
    setMark (&Marks::heard, id, true);
}

bool MarksStore::setUsed (const juce::String& id, bool isUsed)
{
    return setMark (&Marks::used, id, isUsed);
}

void MarksStore::setHideDownloaded (bool hide)
{
    if (hide != marks.hideDownloaded)
        change ([&] { marks.hideDownloaded = hide; });
}

void MarksStore::setSourceFilter (SourceFilter filter)
{
    // A value beyond either end of the enum is brought to the nearer end before it is compared or
    // saved.
    const auto known = std::clamp (filter, SourceFilter::both, SourceFilter::own);

    if (known != marks.sourceFilter)
        change ([&] { marks.sourceFilter = known; });
}

// The id is copied, because the caller's may live in a set that a reload replaces.
bool MarksStore::setMark (std::set<juce::String> Marks::*set, juce::String id, bool isMarked)
{
    // A mark that already stands as wanted costs no lock, no save and no notification.
    if (id.isEmpty() || (marks.*set).contains (id) == isMarked)
        return false;

    if (isMarked)
        change ([&] { (marks.*set).insert (id); });
    else
        change ([&] { (marks.*set).erase (id); });

    return true;
}

void MarksStore::timerCallback()
{
    if (reloadIfChanged())
        notifyMarksChanged();
}

void MarksStore::load()
{
    // The time is read before the content. If a write falls between the two, the stored time is
    // too old and the next look reloads; the other way round, that write would go unnoticed.
    lastModified = modifiedMsOf (path);
    marks = Marks::fromVar (readJsonFile (path));
}

bool MarksStore::reloadIfChanged()
{
    // Any difference counts, not just a later time, so a file replaced by an older one is reloaded
    // as well.
    const auto changed = modifiedMsOf (path) != lastModified;

    if (changed)
        load();

    return changed;
}

void MarksStore::save()
{
    // Taking over the time of its own write keeps the next timer tick from treating it as foreign.
    if (writeJsonFile (path, marks.toVar()))
        lastModified = modifiedMsOf (path);
}

void MarksStore::notifyMarksChanged()
{
    listeners.call (&Listener::marksChanged);
}
} // namespace tavrel
