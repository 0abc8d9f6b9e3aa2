#pragma once

#include "audio/engine/Engine.h"
#include "library/App.h"
#include "service/Account.h"

#include <juce_events/juce_events.h>

#include <mutex>

namespace tavrel
{
/** Stands between the host, which may call on any thread, and the App and the account, which are made, used and
    destroyed on the message thread alone. There a call takes effect at once. From elsewhere it is handed over without
    waiting, since the message thread may itself be waiting for the caller. */
class HandOver final : private juce::AsyncUpdater
{
public:
    struct Deleter
    {
        void operator() (HandOver*) const;
    };

    using Pointer = std::unique_ptr<HandOver, Deleter>;

    static Pointer create (std::shared_ptr<Engine>, AppTiming);
    ~HandOver() override;

    void setSampleRate (double);
    void restore (const ProjectState&);

    /** After a restore this is what was restored, until the App changes it. */
    ProjectState getSnapshot() const;

    /** Makes whatever is still on its way take effect. Does nothing unless called on the message thread. */
    void catchUp();

    /** Message thread. */
    App& getApp();
    Account& getAccount();

private:
    struct Model
    {
        Model (Engine&, const AppTiming&);

        Account account;
        App app;
    };

    struct Requests
    {
        std::optional<double> sampleRate;
        std::optional<ProjectState> state;

        /** Holds offline blocks back until the renders have been asked for. */
        Engine::ChangeNotice notice;
    };

    HandOver (std::shared_ptr<Engine>, AppTiming);

    void deliver();
    void handleAsyncUpdate() override;
    void appStateChanged();

    const std::shared_ptr<Engine> engine;
    const AppTiming timing;

    mutable std::mutex mutex;
    Requests requests;
    ProjectState snapshot;

    /** None during a restore, whose own adjustments are not a change that the host should save. */
    std::optional<ProjectState> lastAppState { std::in_place };
    std::optional<Model> model;
};
} // namespace tavrel
