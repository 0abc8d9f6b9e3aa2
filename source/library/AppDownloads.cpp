/*
 * Takes a vocal from preview to full file. A vocal that is not owned is claimed first, an owned
 * one needs only a file address, and both paths meet in downloadFull and finish in endFullFetch.
 * The sets claiming, downloading and refreshing in fullFiles tell which step an id is in and block
 * a second request for it, so an id must leave its set when the answer comes. Failed claims and
 * downloads leave a status word in fullFiles.errors. spendWaiting holds the id about which
 * listeners were asked to spend after credits arrived.
 */
#include "library/App.h"

namespace tavrel
{
namespace
{
constexpr int fullDownloadTimeoutMs = 60'000;
} // namespace

juce::String App::errorFor (const juce::String& id) const
{
    const auto error = fullFiles.errors.find (id);
    return error != fullFiles.errors.end() ? error->second : juce::String();
}

void App::keep (const juce::String& vocalId)
{
    const auto* vocal = library.find (vocalId);

    if (vocal == nullptr || vocal->mine)
        return;

    // The argument may be spendWaiting itself.
    const auto id = vocal->id;

    // An order for the waiting vocal settles the open question, even if the next check finds it
    // already under way.
    if (id == spendWaiting)
        spendWaiting.clear();

    if (fullFiles.claiming.contains (id) || fullFiles.downloading.contains (id))
        return;

    fullFiles.errors.erase (id);

    if (updateRequired())
    {
        fullFiles.errors[id] = statusWord::updateRequired;
    }
    else if (account == nullptr || ! account->isSignedIn())
    {
        fullFiles.errors[id] = statusWord::signedOut;
    }
    else if (isOwned (id))
    {
        ensureFullFile (*vocal);

        // With the full file already cached, ensureFullFile starts a refresh at most, so nothing
        // else would ask for this render.
        if (id == state.vocal && cache.has (id, CacheKind::full))
            requestRender();
    }
    else if (account->isProfileKnown() && account->getProfile().balance <= 0)
    {
        // Only a known balance is refused here: a known 0 stops, while an unknown one goes on to
        // the claim, whose answer decides.
        fullFiles.errors[id] = statusWord::noCredits;
    }
    else
    {
        // Inserted before the request, so that a second call to keep stops at the check above.
        fullFiles.claiming.insert (id);
        account->claim (id,
                        [app = juce::WeakReference<App> (this), id] (const Account::ClaimResult& result)
                        {
                            if (app != nullptr)
                                app->claimAnswered (id, result);
                        });
    }

    notifyAppChanged();
}

void App::claimAnswered (const juce::String& id, const Account::ClaimResult& result)
{
    // vocalState looks at claiming before downloading, so an id left here would still show as a
    // claim during its download.
    fullFiles.claiming.erase (id);

    if (result.status == Account::ClaimStatus::ok || result.status == Account::ClaimStatus::alreadyOwned)
    {
        downloadFull (id, result.url, FullFetch::download);
        return;
    }

    const auto word = Account::claimStatusWord (result.status);
    fullFiles.errors[id] = word;
    notifyOfFailure (word);
}

// A missing file is a download, whose failure goes to errors. An outdated one is a refresh: the
// cached copy stays in use meanwhile, and refreshFailures decides when a failed attempt may be
// repeated.
void App::ensureFullFile (const Vocal& vocal)
{
    if (! isOwned (vocal.id))
        return;

    if (! cache.has (vocal.id, CacheKind::full))
        fetchFull (vocal.id, FullFetch::download);
    else if (cache.isStale (vocal.id, CacheKind::full, vocal.updatedAt)
             && fullFiles.refreshFailures.mayRetry (vocal.id, timing.now()))
        fetchFull (vocal.id, FullFetch::refresh);
}

void App::fetchFull (const juce::String& id, FullFetch kind)
{
    if (account == nullptr || ! account->isSignedIn() || updateRequired() || fullFiles.claiming.contains (id)
        || fullFiles.downloading.contains (id) || fullFiles.refreshing.contains (id))
        return;

    // Marked before the address is asked for, or the checks above would let a second fetch start
    // in the meantime.
    beginFullFetch (id, kind);

    account->fileUrl (id,
                      [app = juce::WeakReference<App> (this), id, kind] (const auto& url, const auto& errorWord)
                      {
                          if (app == nullptr)
                              return;

                          if (errorWord.isEmpty())
                              app->downloadFull (id, url, kind);
                          else
                              app->endFullFetch (id, kind, errorWord);
                      });
}

void App::downloadFull (const juce::String& id, const juce::String& url, FullFetch kind)
{
    // Repeats the mark set by fetchFull, but is the first one for an id that comes from
    // claimAnswered.
    beginFullFetch (id, kind);

    const auto* vocal = library.find (id);

    tasks->run (
        juce::WeakReference<App> (this),
        [cache = cache, id, url, updatedAt = vocal != nullptr ? vocal->updatedAt : juce::String()]
        { return cache.download (id, CacheKind::full, url, fullDownloadTimeoutMs, updatedAt).existsAsFile(); },
        [id, kind] (App& app, bool stored) { app.endFullFetch (id, kind, stored ? "" : statusWord::network); });

    notifyAppChanged();
}

void App::beginFullFetch (const juce::String& id, FullFetch kind)
{
    if (kind == FullFetch::refresh)
    {
        fullFiles.refreshing.insert (id);
    }
    else
    {
        fullFiles.downloading.insert (id);
        fullFiles.errors.erase (id);
    }
}

// An empty errorWord means success. The id leaves its set first, so the renders and notifications
// below find the fetch ended.
void App::endFullFetch (const juce::String& id, FullFetch kind, const juce::String& errorWord)
{
    (kind == FullFetch::refresh ? fullFiles.refreshing : fullFiles.downloading).erase (id);

    if (errorWord.isEmpty())
    {
        fullFiles.refreshFailures.forget (id);
        survey.noteStored (id);

        if (id == state.vocal)
            requestRender();

        notifyAppChanged();
        return;
    }

    // A failed refresh stays out of errors, since the older full file can still be used.
    if (kind == FullFetch::refresh)
        fullFiles.refreshFailures.record (id, timing.now());
    else
        fullFiles.errors[id] = errorWord;

    if (id == state.vocal)
        stopIfNoSoundIsComing();

    notifyOfFailure (errorWord);
}

void App::notifyOfFailure (const juce::String& errorWord)
{
    if (errorWord == statusWord::updateRequired)
        markUpdateRequired ({});
    else
        notifyAppChanged();
}

void App::buyCredits (const juce::String& id)
{
    // Worked out before the changes below, because id may be spendWaiting itself. A vocal that is
    // owned or on its way is passed on as an empty id.
    const auto wanted = vocalState (id) == VocalState::previewOnly ? id : juce::String();
    fullFiles.errors.erase (id);
    spendWaiting.clear();

    if (account != nullptr)
        account->openCreditsPage (wanted);

    notifyAppChanged();
}

void App::creditsArrived (const juce::String& id)
{
    if (id.isEmpty() || library.find (id) == nullptr || isOwned (id))
        return;

    // Nothing is claimed here. The id waits until keep, buyCredits or clearSpendWaiting removes
    // it.
    spendWaiting = id;
    fullFiles.errors.erase (id);
    notifyAppChanged();
    listeners.call ([&id] (Listener& listener) { listener.askToSpend (id); });
}

void App::clearSpendWaiting()
{
    // The exchange empties the field and tells whether it held an id, so a repeated call notifies
    // nobody.
    if (std::exchange (spendWaiting, {}).isNotEmpty())
        notifyAppChanged();
}
} // namespace tavrel
