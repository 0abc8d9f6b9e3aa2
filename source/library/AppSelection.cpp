/*
 * Turns the choice of a vocal into sound: select stores the id and its settings, fits them to the
 * project's key, has files fetched and rendered, and may start playback. The methods look
 * state.vocal up in the library anew each time, so an id can stay selected that the library does
 * not hold. Playback is posted before there need be a clip, and stopIfNoSoundIsComing ends that
 * wait when nothing is on its way.
 */
#include "library/App.h"

namespace tavrel
{
namespace
{
// A stale file is better than a long silence after a click.
constexpr int freshFileWaitMs = 2'500;
} // namespace

const Vocal* App::getSelected() const
{
    return state.vocal.isEmpty() ? nullptr : library.find (state.vocal);
}

juce::String App::keyFitText() const
{
    const auto* vocal = getSelected();
    return vocal != nullptr ? keyFitTextFor (*vocal, state) : juce::String();
}

void App::select (const juce::String& id, bool andPlay)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    const auto* vocal = library.find (id);

    if (vocal == nullptr)
        return;

    // Choosing the same vocal again keeps its settings and renders, though fitSelected below still
    // resets the rate and, with fitToKey on, the shift.
    if (id != state.vocal)
    {
        state.vocal = id;
        state.settings = settingsOnSelecting (*vocal, state);
        state.fitToKey = true;
        resetRenders();
    }

    fitSelected();
    prepareSelected();

    if (andPlay)
    {
        // Started before play, because play may end in stop, which cancels the click. The other
        // way round, the watch would go on waiting for a sound.
        click.start();
        play();
    }

    notifyAppChanged();
}

void App::play()
{
    const auto* vocal = getSelected();

    if (vocal == nullptr || (updateRequired() && ! isOwned (vocal->id)))
        return;

    engine.post ({ .kind = Engine::Command::Kind::play,
                   .startOn = state.startOn,
                   .waitForClip = true,
                   .startOffset = startOffsetFor (*vocal, state.settings) });

    // Without a clip, whatever the worker is busy with is left over from an earlier selection.
    const auto workerWillDeliver = worker.isBusy() && currentClip.get() != nullptr;

    if (! clipMatches() && ! rendering.busy && ! workerWillDeliver)
        prepareSelected();

    // Comes after prepareSelected, which may have started the very fetch or render that justifies
    // the wait.
    stopIfNoSoundIsComing();

    // Last, because it writes a file.
    marks->markHeard (state.vocal);
}

void App::stop()
{
    click.cancel();
    engine.stopAll();
}

void App::togglePlay()
{
    if (engine.isStagePlaying())
        stop();
    else
        play();
}

void App::stopIfNoSoundIsComing()
{
    if (currentClip.get() == nullptr && ! rendering.busy && rendering.pendingVocal.isEmpty()
        && ! isBeingFetched (state.vocal))
        stop();
}

void App::fitSelected()
{
    const auto* vocal = getSelected();

    if (vocal == nullptr)
        return;

    // With fitToKey off, the shift in the settings stays as it is.
    if (state.fitToKey)
        state.settings.semitones = keyFit (vocal->key, state.key).shift;

    state.settings.rate = 1.0;
}

void App::refitSelected()
{
    fitSelected();
    requestRender();
}

void App::prepareSelected (IfStale ifStale)
{
    const auto* vocal = getSelected();

    if (vocal == nullptr)
        return;

    if (bestFile (*vocal).existsAsFile())
    {
        const auto wantsFresherFile = ! offline && bestIsStale (*vocal);

        // While this vocal is already being waited for, preparing it again neither repeats the
        // fetch nor pushes back the deadline.
        if (wantsFresherFile && rendering.pendingVocal != vocal->id)
            fetchFresherFile (*vocal, ifStale);

        requestRender();
    }

    fetchWhatIsMissing (*vocal);
}

// A restored project can select a vocal that only a later sync brings, or that the service had been withholding.
void App::prepareIfSilent()
{
    if (currentClip.get() != nullptr || rendering.busy)
        return;

    fitSelected();
    prepareSelected (IfStale::renderAnyway);
}

void App::fetchFresherFile (const Vocal& vocal, IfStale ifStale)
{
    if (bestCacheKind (vocal) == CacheKind::preview)
        fetchPreview (vocal);
    else
        ensureFullFile (vocal);

    // Checked after the fetch was asked for: if none is under way, there is nothing to wait for.
    if (ifStale == IfStale::waitForFresh && isBeingFetched (vocal.id))
    {
        rendering.pendingVocal = vocal.id;
        rendering.pendingUntil = { timing.now(), freshFileWaitMs };
    }
}

void App::fetchWhatIsMissing (const Vocal& vocal)
{
    if (vocal.mine)
        return;

    ensureFullFile (vocal);

    if (! bestFile (vocal).existsAsFile())
    {
        fetchPreview (vocal);
    }
    else if (needsPreview (vocal.id))
    {
        previews.moveToFront (vocal.id);
        pumpPreviews();
    }
}
} // namespace tavrel
