/*
 * Turns the selected vocal and state.settings into a clip and has renders prepared for the listed
 * vocals. requestRender submits the best local file to worker and either gets a finished clip at
 * once, which setCurrentClip takes over, or stays busy until renderFinished. A request can also be
 * held back through pendingVocal or deferred, and resumeWaitingRenders tries it again.
 * resetRenders starts a new generation, so that results of earlier ones no longer affect the busy
 * state.
 */
#include "library/App.h"

#include "audio/render/FileStamp.h"
#include "library/store/Export.h"
#include "platform/Folders.h"

namespace tavrel
{
void App::resetRenders()
{
    // Only the generation carries over, the other fields return to their defaults. When it goes
    // from 7 to 8, a late result stamped 7 fails the test in renderFinished and cannot clear busy
    // for a new render.
    rendering = { .generation = rendering.generation + 1 };
    engine.post ({ .kind = Engine::Command::Kind::newGeneration, .generation = rendering.generation });
    worker.cancel();
    currentClip.drop();
}

void App::requestRender (Debounce debounce)
{
    const auto* vocal = getSelected();

    if (vocal == nullptr)
        return;

    const auto source = bestFile (*vocal);

    if (! source.existsAsFile())
    {
        rendering.deferred = false;
        fetchWhatIsMissing (*vocal);
        return;
    }

    // A newer file is awaited for this vocal, so the stale one is not rendered yet. When offline,
    // the stale file is used instead of waiting.
    if (rendering.pendingVocal == vocal->id && ! offline && bestIsStale (*vocal))
        return;

    rendering.pendingVocal.clear();

    // Same path but another stamp means that the file was replaced while a clip of its old content
    // plays. The new render then waits until the stage stops.
    const auto* sounding = engine.isStagePlaying() ? currentClip.get() : nullptr;
    rendering.deferred = sounding != nullptr && sounding->sourcePath == source.getFullPathName()
                         && sounding->sourceStamp != fileStamp (source);

    if (rendering.deferred)
        return;

    rendering.source = source;

    auto cached = worker.submit ({ .vocalId = vocal->id,
                                   .sourcePath = source.getFullPathName(),
                                   .settings = state.settings,
                                   .sampleRate = sampleRate,
                                   .generation = rendering.generation,
                                   .allKeys = true,
                                   .debounce = debounce == Debounce::yes });

    rendering.busy = cached == nullptr;

    if (cached != nullptr)
        setCurrentClip (std::move (cached));
    else
        notifyRenderChanged();
}

void App::renderFinished (const RenderWorker::Result& result)
{
    // Shift 0 or a failure ends the wait. A good result for shift 3, for example, leaves busy set.
    if (result.generation == rendering.generation && (result.shift == 0 || ! result.ok))
    {
        rendering.busy = false;

        if (! result.ok)
            stopIfNoSoundIsComing();
    }

    notifyRenderChanged();
}

void App::setCurrentClip (std::shared_ptr<const Clip> clip)
{
    currentClip.adopt (std::move (clip), state.vocal);
    notifyRenderChanged();
}

void App::resumeWaitingRenders()
{
    if (rendering.pendingVocal.isNotEmpty()
        && (! isBeingFetched (rendering.pendingVocal) || rendering.pendingUntil.hasPassed (timing.now())))
    {
        // Cleared first, or requestRender would hold back again if the file is still stale.
        rendering.pendingVocal.clear();
        requestRender();
    }

    if (rendering.deferred && ! engine.isStagePlaying())
        requestRender();
}

void App::prefetchRenders()
{
    std::vector<RenderWorker::Job> jobs;

    for (const auto& id : listOrder)
    {
        const auto* vocal = library.find (id);

        // A null vocal gives an empty File, which fails the existence test, so vocal can be
        // dereferenced below.
        if (const auto source = vocal != nullptr ? bestFile (*vocal) : juce::File(); source.existsAsFile())
            jobs.push_back ({ .vocalId = id,
                              .sourcePath = source.getFullPathName(),
                              .settings = id == state.vocal ? state.settings : settingsOnSelecting (*vocal, state),
                              .sampleRate = sampleRate });
    }

    worker.setPrefetchList (jobs);
}

bool App::clipMatches() const
{
    // Another selection drops the clip, so one that is there is of this vocal.
    const auto* clip = currentClip.get();
    return clip != nullptr && clip->settingsHash == state.settings.hashCode();
}

bool App::canExport() const
{
    const auto* vocal = getSelected();
    // Comparing paths rules out a clip made from the preview once the full file is the best one,
    // until a render of that file takes its place.
    return vocal != nullptr && clipMatches() && currentClip.get()->sourcePath == bestFile (*vocal).getFullPathName();
}

juce::File App::exportForDrag() const
{
    // Passing this check also means that clip and selected vocal are not null, as the export below
    // requires.
    if (! canExport())
        return {};

    return exportClip (*currentClip.get(), *getSelected(), state, saveFolder(),
                       dataFolder().getChildFile ("renders-index.json"));
}
} // namespace tavrel
