/*
 * Downloads previews by two paths that share requestPreview. Previews for listed rows are taken
 * from the queue by pumpPreviews, requested by fetchPreview and answered in previewArrived, which
 * pumps again. When nothing more urgent runs, backgroundTick has one preview at a time fetched
 * from those that survey wants, answered in prefetchArrived. Both answers record the reply status,
 * and neither path starts a download while updateRequired holds.
 */
#include "library/App.h"

namespace tavrel
{
void App::requestPreview (const Vocal& vocal, void (App::*answer) (const juce::String&, const PreviewReply&))
{
    tasks->run (
        juce::WeakReference<App> (this),
        [cache = cache, id = vocal.id, updatedAt = vocal.updatedAt] { return downloadPreview (cache, id, updatedAt); },
        [answer, id = vocal.id] (App& app, const PreviewReply& reply) { (app.*answer) (id, reply); });
}

void App::fetchPreview (const Vocal& vocal)
{
    if (updateRequired() || previews.isInFlight (vocal.id))
        return;

    // The new attempt replaces the old failure, and previewArrived records another if it fails
    // too.
    previews.forgetFailure (vocal.id);
    previews.begin (vocal.id);
    requestPreview (vocal, &App::previewArrived);
}

void App::previewArrived (const juce::String& id, const PreviewReply& reply)
{
    recordReplyStatus (reply.response.status);
    // The id must leave the in-flight set before pumpPreviews runs below, or fetchPreview would
    // refuse to request it again.
    previews.end (id);

    const auto refused = reply.response.status == http::upgradeRequired;

    if (refused)
    {
        markUpdateRequired (reply.response.json);
    }
    else if (reply.stored)
    {
        previews.forgetFailure (id);
        survey.noteStored (id);

        if (id == state.vocal)
            requestRender();

        prefetchRenders();
    }
    else
    {
        previews.recordFailure (id, timing.now());
    }

    if (id == state.vocal && ! reply.stored)
        stopIfNoSoundIsComing();

    pumpPreviews();
    notifyAppChanged();
}

void App::pumpPreviews()
{
    if (updateRequired())
        return;

    // needsPreview is false for an id that library does not know, so the result of find can be
    // dereferenced.
    while (const auto id = previews.takeNext (timing.now()))
        if (needsPreview (*id))
            fetchPreview (*library.find (*id));
}

void App::setBackgroundPrefetch (bool allowed)
{
    background.prefetchAllowed = allowed;

    if (! allowed)
        background.prefetchRight.release();
}

void App::backgroundTick()
{
    // The survey is repeated only where it is of use: in an instance that holds the prefetch right
    // or has listeners.
    const auto surveyIsRead = background.prefetchRight.isHeld() || ! listeners.isEmpty();

    if (surveyIsRead && background.nextSurvey.hasPassed (timing.now()))
    {
        background.nextSurvey = { timing.now(), timing.surveyPeriodMs };
        survey.repeatIfFolderChanged();
    }

    if (offline)
        probeService();
    else
        prefetchNextPreview();
}

void App::prefetchNextPreview()
{
    // acquire stands last, so the right is requested only when the other conditions in this test
    // hold.
    if (! background.prefetchAllowed || background.prefetchInFlight
        || ! background.nextPrefetch.hasPassed (timing.now()) || updateRequired()
        || ! background.prefetchRight.acquire())
        return;

    // Background work gives way to everything that the user is waiting for.
    if (worker.isBusy() || rendering.busy || ! previews.isIdle() || ! survey.isReady())
        return;

    const auto id = survey.firstWanted (
        [this] (const juce::String& candidate)
        { return background.previewMissing.contains (candidate) || previews.hasFailed (candidate); });
    const auto* vocal = id ? library.find (*id) : nullptr;

    if (vocal == nullptr)
    {
        // With no candidate left, the search rests for a full period instead of running on every
        // tick. A candidate turned down by confirmWanted sets no such pause.
        background.nextPrefetch = { timing.now(), timing.prefetchPeriodMs };
    }
    else if (survey.confirmWanted (*vocal))
    {
        background.prefetchInFlight = true;
        requestPreview (*vocal, &App::prefetchArrived);
    }
}

void App::prefetchArrived (const juce::String& id, const PreviewReply& reply)
{
    const auto status = reply.response.status;
    background.prefetchInFlight = false;
    recordReplyStatus (status);

    if (status == http::upgradeRequired)
    {
        markUpdateRequired (reply.response.json);
        return;
    }

    background.nextPrefetch = { timing.now(), pauseAfter (reply.response, timing.prefetchPeriodMs) };

    // Remembered so that prefetchNextPreview passes over this id from now on.
    if (status == http::notFound)
        background.previewMissing.insert (id);

    if (reply.stored)
    {
        survey.noteStored (id);

        // A new preview matters to the selected vocal only if the preview is its best file. With a
        // usable full file the sound stays as it is.
        if (const auto* vocal = getSelected();
            vocal != nullptr && vocal->id == id && bestCacheKind (*vocal) == CacheKind::preview)
            requestRender();

        prefetchRenders();
        notifyAppChanged();
    }
    else if (blamesThePreview (status))
    {
        // Or it would be chosen again every time, and no other preview ever would.
        previews.recordFailure (id, timing.now());
        notifyAppChanged();
    }
}
} // namespace tavrel
