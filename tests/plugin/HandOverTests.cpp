#include "library/app/AppTest.h"

#include <future>

namespace tavrel::test
{
namespace
{
using HostThreads = AppTest;

/** With the message thread waiting for the host's, as it may on Windows. */
void whileBlocked (const std::function<void()>& hostCalls)
{
    std::async (std::launch::async, hostCalls).get();
}

/** With the message thread running on its own, as it does on Linux until an editor opens. */
void alongside (const std::function<void()>& hostCalls)
{
    auto done = std::async (std::launch::async, hostCalls);
    EXPECT_TRUE (waitUntil ([&] { return done.wait_for (std::chrono::seconds (0)) == std::future_status::ready; }));
    deliverMessages();
}

juce::MemoryBlock bytesOf (const ProjectState& state)
{
    juce::MemoryOutputStream stream;
    state.toValueTree().writeToStream (stream);
    return stream.getMemoryBlock();
}

ProjectState stateOf (const juce::MemoryBlock& bytes)
{
    return ProjectState::fromValueTree (juce::ValueTree::readFromData (bytes.getData(), bytes.getSize()));
}

// Not as App would have left it: the vocal is not fitted yet, and the effects are not the profile's.
const auto unsettledProject = [] { return bytesOf ({ .key = cMajor, .vocal = "d-major", .amount = 0.2f }); };
} // namespace

TEST_F (HostThreads, NoCallWaitsForTheMessageThread)
{
    const auto project = unsettledProject();

    whileBlocked (
        [&]
        {
            TavrelProcessor processor;
            prepare (processor, 48000.0);
            restoreState (processor, project);
            Player (processor).play (512, { noteOn (0, 60) });
            EXPECT_EQ (saveState (processor), project);
        });

    deliverMessages();
}

TEST_F (HostThreads, ASaveGivesWhatWasRestoredUntilTheUserChangesIt)
{
    const auto project = unsettledProject();
    whileBlocked ([&] { plugin->restore (project); });

    // This edit comes before the restore has been delivered, which then overrides it.
    app().setVolumeDb (-20.0f);
    EXPECT_EQ (plugin->save(), project);

    ASSERT_TRUE (plugin->waitForAllKeys());
    EXPECT_EQ (app().getState().settings.semitones, -2);
    EXPECT_EQ (app().getState().volumeDb, 0.0f);
    EXPECT_EQ (plugin->save(), project);

    app().setUiScale (1.5f);
    whileBlocked ([&] { EXPECT_EQ (plugin->save(), bytesOf (app().getState())); });
}

TEST_F (HostThreads, ABounceRightAfterARestoreHasEveryNote)
{
    app().setKey (cMajor);
    ASSERT_TRUE (selectAndRender ("d-major"));
    const auto project = plugin->save();
    ASSERT_TRUE (selectAndRender ("a-minor"));

    alongside (
        [&]
        {
            TavrelProcessor processor;
            restoreState (processor, project);
            prepare (processor, 32000.0);
            EXPECT_TRUE (singsEveryKey (processor, middleCHz));
        });

    // The old vocal's clips are still in the engine, and the bounce is on the thread that must apply the restore.
    whileBlocked ([&] { plugin->restore (project); });
    EXPECT_TRUE (sings (plugin->processor, 60, middleCHz));
}

TEST_F (HostThreads, SavesAreConsistentWhileTheUserEdits)
{
    struct Editor : App::Listener
    {
        explicit Editor (App& appToEdit) : app (appToEdit) { app.addListener (this); }
        ~Editor() override { app.removeListener (this); }

        void appTick() override
        {
            for (int i = 0; i < 200; ++i)
                app.setProfile (static_cast<StyleProfile> (i % 5));

            ++ticks;
        }

        App& app;
        std::atomic<int> ticks { 0 };
    };

    app().setProfile (StyleProfile::prog);
    const auto project = plugin->save();
    Editor editor (app());

    alongside (
        [&]
        {
            for (int round = 0; editor.ticks < 5; ++round)
            {
                if (round % 100 == 0)
                    plugin->restore (project);

                const auto saved = stateOf (plugin->save());
                ASSERT_EQ (saved.style, displayName (saved.profile));
            }
        });
}

TEST_F (HostThreads, InstancesComeAndGoWhileRepliesAndMarksArrive)
{
    const auto project = unsettledProject();

    alongside (
        [&]
        {
            for (int round = 0; round < 8; ++round)
            {
                TavrelProcessor processor;
                prepare (processor, 22050.0);
                restoreState (processor, project);
                juce::MessageManager::callAsync ([this] { app().toggleFavourite ("a-minor"); });

                if (round % 2 == 0)
                    bounceNote (processor, 60);
            }
        });

    const std::weak_ptr pool = Tasks::shared();
    plugin.reset();
    EXPECT_TRUE (pool.expired()) << "an instance was left behind";
}
} // namespace tavrel::test
