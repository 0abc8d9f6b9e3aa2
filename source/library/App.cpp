#include "library/App.h"

#include "platform/Folders.h"
#include "platform/Product.h"

namespace tavrel
{
namespace
{
constexpr int tickMs = 33;
} // namespace

App::App (Engine& engineToDrive, AppTiming timingToUse)
    : timing (std::move (timingToUse)),
      engine (engineToDrive),
      marks (MarksStore::forPath (dataFolder().getChildFile ("state.json"))),
      settings (dataFolder().getChildFile ("settings.json")),
      catalogFile (dataFolder().getChildFile ("catalog.json")),
      cache (cacheFolder()),
      survey (cacheFolder(), *tasks, [this] { notifyListChanged(); }),
      worker (engine)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    for (const auto& folder : { dataFolder(), cacheFolder(), mineFolder(), defaultRendersFolder() })
        folder.createDirectory();

    settings.load();
    catalogFile.load (library);
    library.setIsOwned ([this] (const juce::String& id) { return isOwned (id); });

    // A requirement that an older version recorded has been met.
    library.setUpdateRequired (settings.updateRequiredFor == product::version);

    marks->addListener (this);
    library.setMarks (marks->getMarks());

    // The worker drops the reports that are still on their way when it goes.
    worker.onResult = [this] (const RenderWorker::Result& result) { renderFinished (result); };
    worker.onClip = [this] (std::shared_ptr<const Clip> clip)
    {
        if (clip->generation == rendering.generation)
            setCurrentClip (std::move (clip));
    };

    startTimer (tickMs);
    backfillOwnKeys();
    adoptCacheStamps();
    survey.setCatalogue (library.getVocals());
}

App::~App()
{
    stopTimer();

    if (account != nullptr)
        account->removeListener (*this);

    marks->removeListener (this);
}

void App::setAccount (Account* newAccount)
{
    if (newAccount == account)
        return;

    if (account != nullptr)
        account->removeListener (*this);

    account = newAccount;

    if (account != nullptr)
        account->addListener (*this);

    accountChanged();
}

void App::setSampleRate (double newRate)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    if (std::abs (newRate - sampleRate) < 1e-6)
        return;

    sampleRate = newRate;

    // Also without a selection, whose clips may outlive its entry in the catalogue and would now be out of tune.
    resetRenders();
    requestRender();
}

void App::applyState (const ProjectState& restored)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    state = restored;

    if (! state.styleEdited)
        state.settings.effects = profileEffects (state);

    library.setKey (state.key);
    library.setListFilter (state.list);
    engine.setOneShot (state.oneShot);
    engine.setOutputGain (outputGainFor (state.volumeDb));

    resetRenders();
    fitSelected();
    prepareSelected (IfStale::renderAnyway);
    notifyListChanged();
}

void App::timerCallback()
{
    worker.freeRetiredClips();
    resumeWaitingRenders();
    click.update (engine.getStageStartMs());

    if (settingsWatch.hasJustSettled (state, sampleRate, timing.now()))
        prefetchRenders();

    backgroundTick();
    listeners.call ([] (Listener& listener) { listener.appTick(); });
}

void App::accountChanged()
{
    // Credits that came by any road, a purchase on another computer too, end every refusal for the lack of them.
    if (account != nullptr && account->isProfileKnown() && account->getProfile().balance >= 1)
        std::erase_if (fullFiles.errors, [] (const auto& error) { return error.second == statusWord::noCredits; });

    // Signing out under the update requirement takes away what the user owned.
    silenceIfNotPlayable();

    if (const auto* vocal = getSelected(); vocal != nullptr && ! vocal->mine)
    {
        if (const auto best = bestFile (*vocal); best.existsAsFile() && best != rendering.source)
            requestRender();

        ensureFullFile (*vocal);
    }

    notifyListChanged();
}

void App::notifyAppChanged()
{
    if (onStateChanged)
        onStateChanged();

    listeners.call ([] (Listener& listener) { listener.appChanged(); });
}

void App::notifyListChanged()
{
    ++listChanges;
    notifyAppChanged();
}

void App::notifyRenderChanged()
{
    listeners.call ([] (Listener& listener) { listener.renderChanged(); });
}
} // namespace tavrel
