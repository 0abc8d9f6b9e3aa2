/*
 * Follows the stage voice from a play command to its end: waiting for a clip, waiting for a beat
 * or bar, sounding, and moving to a replacement clip. FakePlayHead supplies the host position from
 * which the engine works out the wait, and firstSound then finds the frame where the output
 * begins. Where the position inside the clip matters, a counting clip makes it readable from a
 * single sample.
 */
#include "audio/EngineFixture.h"

namespace tavrel::test
{
namespace
{
struct EngineStage : testing::Test, EngineRig
{
};

/** Sample n is the given first value plus n, so that the output tells the position. */
std::unique_ptr<Clip> countingClip (int length, float first = 1.0f)
{
    // Only channel 0 counts; the other stays silent, so positions have to be read from the left.
    auto clip = steadyClip (0.0f, length);

    for (int frame = 0; frame < length; ++frame)
        clip->buffer.setSample (0, frame, first + static_cast<float> (frame));

    return clip;
}

TEST_F (EngineStage, BeatAndBarStartsLandOnTheirSample)
{
    using enum StartMode;
    constexpr auto nan = std::numeric_limits<double>::quiet_NaN();

    // At 120 bpm a quarter note lasts 24000 frames, so half a beat to go is 12000. A 6/8 bar is 3
    // quarters long: from 2.9 the wait is 0.1 * 24000 = 2400. Just past the line still counts as
    // on it: 3.05 starts at once, but 3.07 waits 2.93 quarters, 70320 frames. A tempo of 0, a 0/0
    // signature or an undefined position leaves nothing to wait for.
    const struct
    {
        StartMode mode;
        double ppq, bpm;
        juce::AudioPlayHead::TimeSignature signature;
        int frame;
    } cases[] {
        { atOnce, 0.5, 120.0, { 4, 4 }, 0 },        { nextBeat, 0.5, 120.0, { 4, 4 }, 12000 },
        { nextBeat, 7.3, 97.0, { 4, 4 }, 20784 },   { nextBeat, 2.015, 120.0, { 4, 4 }, 0 },
        { nextBeat, -0.25, 120.0, { 4, 4 }, 6000 }, { nextBar, 5.0, 120.0, { 4, 4 }, 72000 },
        { nextBar, 2.9, 120.0, { 6, 8 }, 2400 },    { nextBar, 3.05, 120.0, { 6, 8 }, 0 },
        { nextBar, 3.07, 120.0, { 6, 8 }, 70320 },  { nextBeat, 0.5, 0.0, { 4, 4 }, 0 },
        { nextBar, 0.5, 120.0, { 0, 0 }, 0 },       { nextBeat, nan, 120.0, { 4, 4 }, 0 },
    };

    for (const auto& each : cases)
    {
        // The waits run across many blocks, some without frames, and must come out the same for
        // both lists of sizes.
        for (const auto& blockSizes : std::vector<std::vector<int>> { { 480 }, { 0, 1, 333 } })
        {
            EngineRig rig;
            rig.player.blockSizes = blockSizes;
            rig.playHead.playAt (each.ppq, each.bpm, each.signature);
            rig.engine.pushClip (countingClip (100), 0);
            rig.engine.post (playCommand (each.mode));

            const auto output = rig.play (73000);
            ASSERT_EQ (firstSound (output), each.frame) << "at " << each.ppq;
            EXPECT_EQ (output.getSample (0, each.frame), 1.0f) << "a start from the beginning has no fade";
        }
    }
}

TEST_F (EngineStage, StartsAtOnceWhileTheHostIsStopped)
{
    playHead.playAt (0.5);
    playHead.stop();
    engine.pushClip (steadyClip (1.0f), 0);
    engine.post (playCommand (StartMode::nextBar));

    EXPECT_EQ (firstSound (play (10)), 0);
}

TEST_F (EngineStage, StartsAfterItsWaitWhenTheHostLoopsJumpsOrStops)
{
    const std::function<void (FakePlayHead&)> upsets[] { [] (auto& head) { head.playAt (0.0); },
                                                         [] (auto& head) { head.playAt (900.0); },
                                                         [] (auto& head) { head.stop(); } };

    for (const auto& upset : upsets)
    {
        EngineRig rig;
        // The bar at 64 is 12000 frames away. After 2000 of them the host is upset, and the
        // remaining 10000 still pass, because the wait is not worked out again.
        rig.playHead.playAt (63.5);
        rig.engine.pushClip (steadyClip (1.0f), 0);
        rig.engine.post (playCommand (StartMode::nextBar));
        EXPECT_EQ (firstSound (rig.play (2000)), -1);

        upset (rig.playHead);
        EXPECT_EQ (firstSound (rig.play (11000)), 10000);
    }
}

TEST_F (EngineStage, AnOffsetFadesInAndALoopWraps)
{
    engine.pushClip (countingClip (1000), 0);
    engine.post ({ .kind = Engine::Command::Kind::play, .loop = true, .startOffset = 0.01 });

    // The offset of 0.01 s skips 480 frames, so playing starts at the sample of value 481, with a
    // fade since it is not the clip's beginning. The last sample, 1000, comes 519 frames later,
    // and then the loop returns to 1.
    const auto output = play (2000);
    EXPECT_EQ (output.getSample (0, 0), 0.0f);
    EXPECT_EQ (output.getSample (0, attack), 481.0f + attack);
    EXPECT_EQ (output.getSample (0, 519), 1000.0f);
    EXPECT_EQ (output.getSample (0, 520), 1.0f);

    engine.post ({ .kind = Engine::Command::Kind::play, .startOffset = 1.0e300 });
    EXPECT_EQ (settledLevel(), 0.0f) << "the second play ends the first, and is itself over at once";
}

TEST_F (EngineStage, PublishesWaitingThenSoundingThenNothing)
{
    playHead.playAt (0.5);
    engine.post (playCommand (StartMode::nextBeat));
    play (100);
    EXPECT_TRUE (engine.isStagePlaying());
    EXPECT_FALSE (engine.isAnyPlaying());

    engine.pushClip (steadyClip (1.0f, 4000), 0);
    // The beat is 12000 frames from the block that finds the clip, so this ends just before the
    // first sample: the voice counts as playing but has no start time yet. The next 1000 frames
    // are a quarter of the 4000.
    play (12000);
    EXPECT_TRUE (engine.isStagePlaying());
    EXPECT_TRUE (engine.isAnyPlaying());
    EXPECT_EQ (engine.getStageStartMs(), 0.0);

    const auto before = juce::Time::getMillisecondCounterHiRes();
    play (1000);
    EXPECT_EQ (engine.getStageProgress(), 0.25f);
    EXPECT_GE (engine.getStageStartMs(), before);

    // The stage's clip has 3000 frames left. The note starts right behind them, so that something
    // still plays when the stage is over.
    play (3001, { noteOn (3000, 60) });
    EXPECT_FALSE (engine.isStagePlaying());
    EXPECT_TRUE (engine.isAnyPlaying());
    EXPECT_EQ (engine.getStageProgress(), 0.0f);
}

TEST_F (EngineStage, AStopCancelsAPlayThatWaitsForItsClipOrItsBeat)
{
    engine.post (playCommand());
    play (10);
    engine.stopAll();
    engine.pushClip (steadyClip (1.0f), 0);
    EXPECT_EQ (firstSound (play (100)), -1);

    playHead.playAt (0.9);
    engine.post (playCommand (StartMode::nextBeat));
    // The beat is 0.1 * 24000 = 2400 frames away, so the stop comes 100 frames before it.
    play (2300);
    engine.stopAll();
    EXPECT_EQ (firstSound (play (2000)), -1);
    EXPECT_FALSE (engine.isStagePlaying());
}

TEST_F (EngineStage, APlayThatDoesNotWaitIsForgotten)
{
    // Without waitForClip, a play that finds its slot empty is not kept for a later clip.
    engine.post ({ .kind = Engine::Command::Kind::play });
    play (10);
    engine.pushClip (steadyClip (1.0f), 0);

    EXPECT_EQ (firstSound (play (100)), -1);
}

TEST_F (EngineStage, AReplacedClipCrossfadesAtTheSameRelativePosition)
{
    engine.pushClip (countingClip (4000), 0);
    engine.post (playCommand());
    play (1000);
    const auto startMs = engine.getStageStartMs();

    // The old clip is at 1000 of 4000, a quarter through, so the new one enters at 2000 of 8000,
    // where its value is 12001. The gains of the two add up to 1, which makes the middle of the
    // fade their plain average. The start time stays, as the stage has not started again.
    engine.pushClip (countingClip (8000, 10001.0f), 0);
    const auto output = play (crossfade + 1);

    constexpr auto half = crossfade / 2;
    EXPECT_EQ (output.getSample (0, 0), 1001.0f);
    EXPECT_EQ (output.getSample (0, half), (1001.0f + half + 12001.0f + half) / 2.0f);
    EXPECT_EQ (output.getSample (0, crossfade), 12001.0f + crossfade);
    EXPECT_TRUE (engine.isStagePlaying());
    EXPECT_EQ (engine.getStageStartMs(), startMs);
}

TEST_F (EngineStage, AVoiceThatWaitsMovesToTheNewClipAndKeepsItsBeat)
{
    playHead.playAt (0.5);
    engine.pushClip (steadyClip (0.5f), 0);
    engine.post (playCommand (StartMode::nextBeat));
    play (2000);

    engine.pushClip (steadyClip (0.25f), 0);
    // 10000 of the 12000 frames are left. The voice has not sounded yet, so the new clip begins at
    // its full level without a crossfade.
    const auto output = play (11000);
    EXPECT_EQ (firstSound (output), 10000);
    EXPECT_EQ (output.getSample (0, 10000), 0.25f);
}
} // namespace
} // namespace tavrel::test
