#include "plugin/HandOver.h"

#include "platform/Folders.h"

namespace tavrel
{
namespace
{
// Holding the message manager's lock is as good: on Linux the editor is made that way.
bool isOnMessageThread()
{
    return juce::MessageManager::existsAndIsLockedByCurrentThread();
}

/** Keeps a hand-over until the message thread gets to delete it, or else until JUCE shuts down. */
class Leftover final : private juce::DeletedAtShutdown, private juce::AsyncUpdater
{
public:
    static void leave (HandOver* handOver) { (new Leftover (handOver))->triggerAsyncUpdate(); }

private:
    explicit Leftover (HandOver* toDelete) : handOver (toDelete) {}
    ~Leftover() override { cancelPendingUpdate(); }

    void handleAsyncUpdate() override { delete this; }

    const std::unique_ptr<HandOver> handOver;
};
} // namespace

HandOver::Model::Model (Engine& engine, const AppTiming& timing)
    : account (dataFolder().getChildFile ("account.json")), app (engine, timing)
{
    app.setAccount (&account);
    app.setBackgroundPrefetch (true);

    app.checkVersionGate();
    account.loadFromCredentials();
    app.syncCatalog();
}

HandOver::Pointer HandOver::create (std::shared_ptr<Engine> engine, AppTiming timing)
{
    Pointer handOver (new HandOver (std::move (engine), std::move (timing)));
    handOver->deliver();
    return handOver;
}

void HandOver::Deleter::operator() (HandOver* handOver) const
{
    handOver->cancelPendingUpdate();

    if (isOnMessageThread() || juce::MessageManager::getInstanceWithoutCreating() == nullptr)
        delete handOver;
    else
        Leftover::leave (handOver);
}

HandOver::HandOver (std::shared_ptr<Engine> engineToDrive, AppTiming timingToUse)
    : engine (std::move (engineToDrive)), timing (std::move (timingToUse))
{
}

HandOver::~HandOver() = default;

void HandOver::setSampleRate (double sampleRate)
{
    {
        const std::lock_guard lock (mutex);
        requests.sampleRate = sampleRate;
        requests.notice = engine->announceChange();
    }

    deliver();
}

void HandOver::restore (const ProjectState& state)
{
    {
        const std::lock_guard lock (mutex);
        requests.state = snapshot = state;
        requests.notice = engine->announceChange();
    }

    // A prepare that follows must find the restored volume, or the sound would begin with a ramp towards it.
    engine->setOutputGain (outputGainFor (state.volumeDb));
    deliver();
}

ProjectState HandOver::getSnapshot() const
{
    const std::lock_guard lock (mutex);
    return snapshot;
}

App& HandOver::getApp()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    catchUp();
    return model->app;
}

Account& HandOver::getAccount()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    catchUp();
    return model->account;
}

void HandOver::deliver()
{
    if (isOnMessageThread())
        catchUp();
    else
        triggerAsyncUpdate();
}

void HandOver::handleAsyncUpdate()
{
    catchUp();
}

void HandOver::catchUp()
{
    if (! isOnMessageThread())
        return;

    if (! model)
    {
        model.emplace (*engine, timing);
        model->app.onStateChanged = [this] { appStateChanged(); };
    }

    const auto taken = [this]
    {
        const std::lock_guard lock (mutex);
        return std::exchange (requests, {});
    }();

    if (taken.sampleRate)
        model->app.setSampleRate (*taken.sampleRate);

    if (taken.state)
    {
        // Whether the vocal is owned decides which of its files is rendered, and a bounce may follow at once.
        model->account.finishLoading();

        lastAppState.reset();
        model->app.applyState (*taken.state);
    }
}

void HandOver::appStateChanged()
{
    const auto& state = model->app.getState();
    const auto previous = std::exchange (lastAppState, state);

    if (! previous || *previous == state)
        return;

    const std::lock_guard lock (mutex);

    if (! requests.state)
        snapshot = state;
}
} // namespace tavrel
