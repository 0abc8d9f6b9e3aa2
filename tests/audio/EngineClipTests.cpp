/*
 * Exercises how the engine takes clips in, drops them by generation and hands them back to be
 * freed. Clips enter through pushClip and commands through post, and the next block played acts on
 * both. A clip that the engine gives up stays allocated until freeRetired runs or the engine is
 * destroyed. The last tests set offline, which lets a block wait for pending renders or an
 * announced change, up to the patience given to the engine.
 */
#include "audio/EngineFixture.h"

#include <thread>

namespace tavrel::test
{
namespace
{
using namespace std::chrono_literals;

struct EngineClips : testing::Test, EngineRig
{
};

/** Counts live clips through the references to a text that each of them holds. */
class Census
{
public:
    std::unique_ptr<Clip> enrol (std::unique_ptr<Clip> clip) const
    {
        // Copies of a juce::String share one counted text, so this adds a reference that goes away
        // when the clip is destroyed. Giving an enrolled clip another vocalId would take it out of
        // the count.
        clip->vocalId = tag;
        return clip;
    }

    // The tag holds one reference itself: with three clips alive the count is 4.
    int alive() const { return tag.getReferenceCount() - 1; }

private:
    const juce::String tag { "counted" };
};

TEST_F (EngineClips, ANewGenerationEmptiesTheSlotsButLetsVoicesFinish)
{
    const Census census;
    engine.pushClip (census.enrol (steadyClip (0.5f, 4000)), 0);
    engine.pushClip (census.enrol (steadyClip (0.25f)), 1);
    play (10, { noteOn (0, 60) });

    engine.post (newGeneration (1));
    engine.pushClip (census.enrol (steadyClip (0.125f)), 2);
    EXPECT_EQ (settledLevel ({ noteOn (0, 61), noteOn (0, 62) }), 0.5f);
    // One clip still sounds. The one from slot 1 and the late one of generation 0 are given up,
    // but stay allocated until freeRetired.
    EXPECT_EQ (census.alive(), 3);

    engine.freeRetired();
    EXPECT_EQ (census.alive(), 1);

    play (4000);
    engine.freeRetired();
    EXPECT_EQ (census.alive(), 0);
}

TEST_F (EngineClips, AClipAheadOfItsGenerationsCommandIsKept)
{
    engine.pushClip (steadyClip (0.5f), 1);
    engine.pushClip (steadyClip (0.25f, 48000, 2), 2);
    // The clip of generation 2 has moved the engine on by itself and emptied slot 1, before a
    // command for either generation came.
    EXPECT_EQ (levelOfNote (61), 0.0f);
    EXPECT_EQ (levelOfNote (62), 0.25f);

    engine.post (playCommand());

    // A command for a generation already reached must neither empty slot 2 nor cancel the waiting
    // play, and a clip of generation 1 must not replace one of generation 2.
    for (const auto late : { 1, 2, 1 })
    {
        play (10);
        engine.post (newGeneration (late));
        engine.pushClip (steadyClip (0.5f, 48000, 1), 2);
        EXPECT_EQ (levelOfNote (62), 0.25f) << late;
    }

    engine.pushClip (steadyClip (0.125f, 48000, 2), 0);
    EXPECT_EQ (settledLevel(), 0.125f) << "the play was posted after the change, and still waits";
}

TEST_F (EngineClips, ANewGenerationCancelsOnlyAPlayThatWaitedBeforeIt)
{
    engine.post (playCommand());
    play (10);
    engine.post (newGeneration (1));
    engine.pushClip (steadyClip (0.5f, 48000, 1), 0);
    EXPECT_EQ (settledLevel(), 0.0f);

    engine.post (newGeneration (2));
    engine.post (playCommand());
    EXPECT_EQ (settledLevel(), 0.0f);
    engine.pushClip (steadyClip (0.25f, 48000, 2), 0);
    EXPECT_EQ (settledLevel(), 0.25f);
}

TEST_F (EngineClips, AFullCommandRingDropsPlaysButNotGenerations)
{
    // The blocks in settledLevel empty the ring, so each call starts afresh. 62 stops and a play
    // fit; after 63 stops the play is lost, and the stops silence what the call before had
    // started.
    const auto levelAfter = [this] (int stops, const Engine::Command& last)
    {
        for (int count = 0; count < stops; ++count)
            engine.stopAll();

        engine.post (last);
        return settledLevel();
    };

    engine.pushClip (steadyClip (0.5f), 0);
    EXPECT_EQ (levelAfter (62, playCommand()), 0.5f);
    EXPECT_EQ (levelAfter (63, playCommand()), 0.0f);

    levelAfter (63, newGeneration (1));
    EXPECT_EQ (levelOfNote (60), 0.0f);
}

TEST_F (EngineClips, FullRingsLeakNothing)
{
    const Census census;

    {
        EngineRig rig;

        const auto flood = [&]
        {
            for (int count = 0; count < 300; ++count)
                rig.engine.pushClip (census.enrol (steadyClip (0.5f, 100)), 0);
        };

        flood();
        // The ring takes 255 clips; the other 45 of the 300 are destroyed at once.
        EXPECT_EQ (census.alive(), 255);
        rig.play (1);
        flood();
        rig.play (1);
        // Playing a block destroys no clip, so both batches of 255 are still alive.
        EXPECT_EQ (census.alive(), 510);

        rig.engine.freeRetired();
        rig.play (1);
        rig.engine.freeRetired();
        EXPECT_EQ (census.alive(), 1);

        for (int round = 0; round < 3; ++round)
        {
            flood();
            rig.play (1, { noteOn (0, 60) });
        }

        // Leaves the ring full when the rig is destroyed. The census lives outside this scope so
        // that it can still count afterwards.
        flood();
    }

    EXPECT_EQ (census.alive(), 0);
}

TEST_F (EngineClips, SurviveBeingReplacedFromOtherThreadsWhilePlaying)
{
    const Census census;
    std::atomic<int> generation { 0 };
    std::atomic<int> pushes { 0 };

    {
        // At the end of the scope the jthreads are told to stop and are joined, even if the ASSERT
        // below returns early, so neither outlives the engine or the census.
        const std::jthread renderer (
            [&] (std::stop_token token)
            {
                for (juce::Random random (1); ! token.stop_requested(); ++pushes)
                    engine.pushClip (census.enrol (steadyClip (0.125f, random.nextInt (3000), generation)),
                                     random.nextInt (4));
            });

        const std::jthread controller (
            [&] (std::stop_token token)
            {
                for (juce::Random random (2); ! token.stop_requested(); std::this_thread::yield())
                {
                    engine.post (random.nextInt (50) == 0 ? newGeneration (++generation) : playCommand());
                    engine.freeRetired();
                }
            });

        for (int block = 0; block < 2000 || pushes < 2000; ++block)
            ASSERT_LE (play (64, { noteOn (block % 64, 60 + block % 4) }).getMagnitude (0, 64), 8 * 0.125f);
    }

    // Higher than the generation of every clip pushed, and with both threads joined no further
    // clip can follow.
    engine.post (newGeneration (generation + 1));

    EXPECT_TRUE (blockUntil (
        [&]
        {
            play (512);
            engine.freeRetired();
            return census.alive() == 0;
        }));
}

TEST_F (EngineClips, OnlyOfflineBlocksWaitAndOnlyForPendingRenders)
{
    const auto start = std::chrono::steady_clock::now();

    engine.setPendingRenders (1);
    EXPECT_EQ (levelOfNote (60), 0.0f);

    offline = true;
    engine.setPendingRenders (0);
    EXPECT_EQ (levelOfNote (60), 0.0f);

    EXPECT_LT (std::chrono::steady_clock::now() - start, patience) << "the engine's patience was used up";
}

TEST_F (EngineClips, AnOfflineNoteOrPlayWaitsForItsClipEvenOfANewerGeneration)
{
    offline = true;
    engine.setPendingRenders (2);
    engine.post ({ .kind = Engine::Command::Kind::play });

    const std::jthread renderer (
        [this]
        {
            for (const auto shift : { 0, 5 })
            {
                std::this_thread::sleep_for (20ms);
                // The clip goes in before the count falls. The other way round, a block could find
                // nothing pending and play without it.
                engine.pushClip (steadyClip (0.25f, 48000, 1), shift);
                engine.setPendingRenders (shift == 0 ? 1 : 0);
            }
        });

    const auto output = play (512, { noteOn (100, 65), noteOn (100, 66) });
    // At frame 100 the notes still have gain 0, so this is the stage alone. 72 frames later note
    // 65 has added its 0.25, while note 66 has no clip.
    EXPECT_EQ (output.getSample (0, 100), 0.25f);
    EXPECT_EQ (output.getSample (0, 100 + attack), 0.5f);
}

TEST_F (EngineClips, AnOfflineBlockWaitsForAnAnnouncedChangeInsteadOfPlayingOldClips)
{
    offline = true;
    engine.pushClip (steadyClip (0.5f), 0);

    const std::jthread messageThread (
        [this, notice = engine.announceChange()]() mutable
        {
            std::this_thread::sleep_for (20ms);
            engine.post (newGeneration (1));
            engine.setPendingRenders (1);
            // Released only once the generation and the pending count are set; any earlier, the
            // block could go on with the old clip at 0.5.
            notice = nullptr;

            std::this_thread::sleep_for (20ms);
            engine.pushClip (steadyClip (0.25f, 48000, 1), 0);
        });

    EXPECT_EQ (play (100, { noteOn (0, 60) }).getSample (0, attack), 0.25f);
}

TEST_F (EngineClips, TheOfflineWaitGivesUp)
{
    // Declared before the rig and so destroyed after it: a notice must cope with its engine being
    // gone.
    Engine::ChangeNotice outlivesTheEngine;

    EngineRig rig (50ms);
    rig.offline = true;
    rig.engine.setPendingRenders (1);
    EXPECT_EQ (rig.levelOfNote (60), 0.0f);

    // Waiting for the notice in each of these blocks would outlast any test.
    outlivesTheEngine = rig.engine.announceChange();
    rig.engine.pushClip (steadyClip (0.5f), 0);
    // One frame per block makes 20000 blocks, and 50 ms in each would add up to 1000 seconds.
    rig.player.blockSizes = { 1 };
    EXPECT_EQ (rig.play (20000, { noteOn (0, 60) }).getSample (0, 19999), 0.5f);
}
} // namespace
} // namespace tavrel::test
