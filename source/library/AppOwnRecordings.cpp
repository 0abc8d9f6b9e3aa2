/*
 * Manages the user's own recordings: import, key, name and removal. Work on files and names runs
 * as a task on copies, and its answer then changes library. Changes go into library first and are
 * saved through saveCatalog, which can itself alter the recordings and the selection. Edits and
 * removals look the id up with findOwn, which gives null for an unknown id and for a vocal that is
 * not the user's own.
 */
#include "library/App.h"

#include "platform/AsciiCase.h"
#include "platform/Folders.h"

namespace tavrel
{
const Vocal* App::findOwn (const juce::String& id) const
{
    const auto* vocal = library.find (id);
    return vocal != nullptr && vocal->mine ? vocal : nullptr;
}

void App::importInBackground (const juce::Array<juce::File>& filesAndFolders,
                              std::function<void (const ImportReport&)> done)
{
    // A count rather than a flag, because imports can overlap: two started give 2, and the first
    // to finish leaves 1.
    ++importsInProgress;
    notifyListChanged();

    tasks->run (
        juce::WeakReference<App> (this),
        [filesAndFolders, mine = mineFolder()] { return importFiles (filesAndFolders, mine, Tasks::shouldStop); },
        [done = std::move (done)] (App& app, const ImportResult& result)
        {
            // Lowered before addImported, so the listeners it calls no longer find this import
            // counted.
            --app.importsInProgress;
            app.addImported (result);

            if (done)
                done (result.report);
        });
}

void App::addImported (const ImportResult& result)
{
    for (const auto& vocal : result.vocals)
        library.upsertOwn (vocal);

    if (! result.vocals.empty())
        saveCatalog();

    lastImport = result.report;
    notifyListChanged();
    listeners.call ([&result] (Listener& listener) { listener.importFinished (result.report); });
}

void App::backfillOwnKeys()
{
    std::vector<Vocal> recordings;
    // The task gets copies, so library may change while it runs. That is why the answer looks up
    // each recording again.
    std::ranges::copy_if (library.getVocals(), std::back_inserter (recordings), &Vocal::awaitsKey);

    if (recordings.empty())
        return;

    tasks->run (
        juce::WeakReference<App> (this),
        [recordings = std::move (recordings)]() mutable
        {
            for (auto& recording : recordings)
                recording.key = keyFromNames (recording);

            return std::move (recordings);
        },
        [] (App& app, const std::vector<Vocal>& keyed)
        {
            auto changed = false;

            // The user may have chosen a key meanwhile.
            for (const auto& found : keyed)
                if (const auto* present = app.findOwn (found.id);
                    found.key && present != nullptr && present->awaitsKey())
                    changed |= app.assignKey (found.id, found.key, KeyOrigin::name);

            if (changed)
                app.saveOwnChange();
        });
}

// Replaces the entry with a changed copy but does not save, so that callers can save once for a
// whole batch. True means that the recording was found, even if its key stays the same.
bool App::assignKey (const juce::String& id, const std::optional<Key>& key, KeyOrigin origin)
{
    const auto* recording = findOwn (id);

    if (recording == nullptr)
        return false;

    auto changed = *recording;
    changed.key = key;
    changed.keyOrigin = origin;

    const auto isSelected = id == state.vocal;
    library.upsertOwn (std::move (changed));

    if (isSelected)
        refitSelected();

    return true;
}

void App::setOwnKey (const juce::StringArray& ids, const std::optional<Key>& key)
{
    auto changed = false;

    for (const auto& id : ids)
        changed |= assignKey (id, key, KeyOrigin::manual);

    if (changed)
        saveOwnChange();
}

void App::renameOwn (const juce::String& id, const juce::String& text)
{
    const auto* recording = findOwn (id);
    const auto name = ascii::trimSpaces (text);

    // A text of spaces alone is empty after trimming and leaves the old name in place.
    if (recording == nullptr || name.isEmpty() || name == recording->name)
        return;

    auto changed = *recording;
    changed.name = name;
    library.upsertOwn (std::move (changed));
    saveOwnChange();
}

void App::removeOwn (const juce::StringArray& ids)
{
    std::vector<Vocal> removed;

    for (const auto& id : ids)
    {
        const auto* recording = findOwn (id);

        if (recording == nullptr)
            continue;

        // A copy, since the entry is gone from library by the time its file is dealt with below.
        // An id listed twice is skipped the second time, because findOwn no longer finds it.
        removed.push_back (*recording);
        library.remove (id);

        if (id == state.vocal)
            clearSelection();
    }

    if (! removed.empty())
        saveOwnChange();

    // This comes after the save, so getVocals gives the recordings that remain once changes from
    // other instances are taken in.
    for (const auto& recording : removed)
        deleteRecordingFile (recording, library.getVocals(), mineFolder());
}

void App::clearSelection()
{
    state.vocal.clear();
    stop();

    // Or its clips would go on answering MIDI notes.
    resetRenders();
}

void App::saveOwnChange()
{
    saveCatalog();
    notifyAppChanged();
}

// A save takes in what other instances did to the recordings, and that may concern the selected one.
void App::saveCatalog()
{
    const auto* before = findOwn (state.vocal);
    const auto wasThere = before != nullptr;
    // Kept by value, as the save may change or remove the entry that before points to.
    const auto keyBefore = wasThere ? before->key : std::nullopt;

    catalogFile.save (library);

    const auto* after = findOwn (state.vocal);

    // A selected recording that the save removed ends the selection, and one whose key changed is
    // fitted again. A key set by assignKey was already in library before the save, so it causes no
    // second fit here.
    if (wasThere && after == nullptr)
        clearSelection();
    else if (after != nullptr && (! wasThere || after->key != keyBefore))
        refitSelected();
}
} // namespace tavrel
