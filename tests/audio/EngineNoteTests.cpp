/*
 * Checks when notes start, what ends them and how their fades and the output gain run, all read
 * from output samples. The clips hold steady levels, chosen so that a sum tells which voices
 * sound. In several tests a stage voice, started by a play command, sounds beside the notes, and
 * the messages that end notes have to leave it alone.
 */
#include "audio/EngineFixture.h"
#include "support/Sound.h"

namespace tavrel::test
{
namespace
{
struct EngineNotes : testing::Test, EngineRig
{
};

TEST_F (EngineNotes, StartOnTheirExactFrameAtAnyBlockSize)
{
    const auto perform = [] (std::vector<int> blockSizes)
    {
        EngineRig rig;
        rig.player.blockSizes = std::move (blockSizes);
        rig.engine.pushClip (steadyClip (0.5f, 1000), 0);
        rig.engine.pushClip (steadyClip (0.25f), 7);
        return rig.play (4000, { noteOn (511, 60), noteOn (2048, 67, 64), noteOff (3001, 67) });
    };

    const auto output = perform ({ 4000 });
    const auto soft = 0.25f * 64.0f / 127.0f;

    // A note has gain 0 on its own frame: the one at 511 reaches 1/72 of its level at 512 and all
    // of it at 583, and its 1000 frames end with 1510. The release starts from the full level at
    // 3001 and falls by 1/384 per frame.
    const std::pair<int, float> expected[] {
        { 511, 0.0f },           { 512, 0.5f / attack }, { 511 + attack, 0.5f },
        { 1510, 0.5f },          { 1511, 0.0f },         { 2048, 0.0f },
        { 2049, soft / attack }, { 3001, soft },         { 3000 + release, soft / release },
        { 3001 + release, 0.0f }
    };

    for (const auto& [frame, level] : expected)
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_NEAR (output.getSample (channel, frame), level, 1.0e-6f) << "frame " << frame;

    // The sizes { 511, 1, 2048 } put the first note alone into a block of one frame, and a size of
    // 0 gives blocks without frames.
    for (const auto& sizes : std::vector<std::vector<int>> { { 1 }, { 512 }, { 0, 1, 0, 0, 37 }, { 511, 1, 2048 } })
        EXPECT_TRUE (sameSamples (perform (sizes), output)) << testing::PrintToString (sizes);
}

TEST_F (EngineNotes, EventsOutsideTheBlockAreHeldToIt)
{
    engine.pushClip (steadyClip (0.5f), 0);
    engine.pushClip (steadyClip (0.25f), 1);

    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;
    // A block without frames has no place for either event. Both notes start on the first frame of
    // the next block instead of being lost, so frame 1 is the first with a gain above 0.
    midi.addEvent (noteOn (0, 60).message, -5);
    midi.addEvent (noteOn (0, 61).message, 9);
    engine.process (empty, nullptr, midi, false);

    const auto output = play (100);
    EXPECT_EQ (firstSound (output), 1);
    EXPECT_EQ (output.getSample (0, attack), 0.75f);
}

TEST_F (EngineNotes, EachKeyPlaysItsOwnSlot)
{
    // Gives 1/32 to 25/32 for shifts from -12 to 12: all different, and exact in a float, so a
    // wrong slot shows.
    const auto levelOf = [] (int shift) { return static_cast<float> (shift + 13) / 32.0f; };

    for (int shift = -11; shift <= 11; ++shift)
        engine.pushClip (steadyClip (levelOf (shift)), shift);

    // Shifts beyond an octave are held to the outermost slots, -20 to -12 and 15 to 12. Keys are
    // not: notes 47 and 73 stay silent.
    engine.pushClip (steadyClip (levelOf (-12)), -20);
    engine.pushClip (steadyClip (levelOf (12)), 15);

    for (int note = 47; note <= 73; ++note)
        EXPECT_EQ (levelOfNote (note), note == 47 || note == 73 ? 0.0f : levelOf (note - 60)) << note;
}

TEST_F (EngineNotes, ChannelsKeepTheirSideAndAMonoClipFeedsBoth)
{
    auto stereo = steadyClip (0.5f);
    stereo->buffer.applyGain (1, 0, stereo->buffer.getNumSamples(), -1.0f);
    engine.pushClip (std::move (stereo), 0);

    auto mono = steadyClip (0.125f);
    mono->buffer.setSize (1, 1000, true);
    engine.pushClip (std::move (mono), 1);
    engine.pushClip (steadyClip (1.0f, 0), 2);

    const auto output = play (200, { noteOn (0, 60), noteOn (0, 61), noteOn (0, 62) });
    // Left is 0.5 + 0.125 and right is -0.5 + 0.125; the clip without frames adds nothing.
    EXPECT_EQ (output.getSample (0, 199), 0.625f);
    EXPECT_EQ (output.getSample (1, 199), -0.375f);
}

TEST_F (EngineNotes, WhatEndsANote)
{
    using Message = juce::MidiMessage;
    constexpr auto stage = 0.5f, note = 0.25f;

    // Note 60 has the same slot as the stage, yet its note-off must not end the stage. The
    // controller's number is 62, which must not be taken for the note.
    const struct
    {
        const char* name;
        Message message;
        bool oneShot;
        float levelAfterRelease;
    } cases[] {
        { "note-off on any channel", Message::noteOff (9, 62), false, stage },
        { "note-on of velocity 0", Message::noteOn (1, 62, juce::uint8 { 0 }), false, stage },
        { "note-off in one-shot mode", Message::noteOff (1, 62), true, stage + note },
        { "note-off of the stage's note", Message::noteOff (1, 60), false, stage + note },
        { "the same note again", Message::noteOn (1, 62, 1.0f), true, stage + note },
        { "all notes off", Message::allNotesOff (1), true, stage },
        { "all sound off", Message::allSoundOff (1), true, stage },
        { "another controller", Message::controllerEvent (1, 62, 0), false, stage + note },
        { "a one-byte message", Message::midiClock(), false, stage + note },
    };

    for (const auto& each : cases)
    {
        EngineRig rig;
        rig.engine.setOneShot (each.oneShot);
        rig.engine.pushClip (steadyClip (stage), 0);
        rig.engine.pushClip (steadyClip (note), 2);
        rig.engine.post (playCommand());
        rig.settledLevel ({ noteOn (0, 62) });

        // At frame 384 a release begun at frame 0 has just reached 0, and a note struck again is
        // past its attack.
        EXPECT_EQ (rig.play (release + 1, { { 0, each.message } }).getSample (0, release), each.levelAfterRelease)
            << each.name;
    }
}

TEST_F (EngineNotes, AFourthNoteFadesOutTheOldestButNeverTheStage)
{
    // Levels of 1, 2, 4, 8 and 16 give every set of sounding clips its own sum.
    for (int shift = 0; shift <= 4; ++shift)
        engine.pushClip (steadyClip (static_cast<float> (1 << shift)), shift);

    engine.post (playCommand());
    EXPECT_EQ (settledLevel ({ noteOn (0, 62), noteOn (1, 61), noteOn (2, 63) }), 1.0f + 2.0f + 4.0f + 8.0f);

    const auto output = play (release + 1, { noteOn (0, 64) });
    EXPECT_EQ (output.getSample (0, release / 2), 1.0f + 2.0f + 4.0f / 2.0f + 8.0f + 16.0f);
    EXPECT_EQ (output.getSample (0, release), 1.0f + 2.0f + 8.0f + 16.0f);

    std::vector<TimedMidi> flurry;

    for (int index = 0; index < 42; ++index)
        flurry.push_back (noteOn (index, 61 + index % 4));

    // The 42 notes start within 42 frames, far less than a release, so fading voices pile up. The
    // last three are notes 64, 61 and 62, which add 16 + 2 + 4 to the stage's 1.
    EXPECT_EQ (settledLevel (flurry), 1.0f + 16.0f + 2.0f + 4.0f) << "only fading voices may be stolen";
}

TEST_F (EngineNotes, AReleaseIsOnlyEverShortenedAndWithoutAJump)
{
    engine.pushClip (steadyClip (1.0f), 0);

    settledLevel ({ noteOn (0, 60) });
    play (100, { noteOff (0, 60) });
    // The release has 284 of its 384 frames left, and a stop's fade of 1440 must not stretch it.
    engine.stopAll();
    auto output = play (release);
    EXPECT_GT (output.getSample (0, release - 101), 0.0f);
    EXPECT_EQ (output.getSample (0, release - 100), 0.0f);

    settledLevel ({ noteOn (0, 60) });
    engine.stopAll();
    // Halfway through the stop the gain is 0.5. The release goes on from there at its own 1/384
    // per frame and needs only 192 frames to reach 0.
    output = play (stop, { { stop / 2, juce::MidiMessage::allNotesOff (1) } });
    EXPECT_EQ (output.getSample (0, stop / 2), 0.5f);
    EXPECT_EQ (output.getSample (0, stop / 2 + release / 4), 0.25f);
    EXPECT_EQ (output.getSample (0, stop / 2 + release / 2), 0.0f);
}

TEST_F (EngineNotes, TheOutputGainRampsOverThirtyMillisecondsButNotAfterPreparing)
{
    engine.pushClip (steadyClip (1.0f), 0);
    engine.setOutputGain (0.5f);
    engine.prepare (48000.0);
    EXPECT_EQ (play (attack + 1, { noteOn (0, 60) }).getSample (1, attack), 0.5f);

    engine.setOutputGain (1.5f);
    const auto output = play (2000);
    // The ramp takes 1440 frames and its first step falls on frame 0, so frame 719 is halfway from
    // 0.5 to 1.5. Both channels are read because they must share one ramp.
    EXPECT_NEAR (output.getSample (0, 719), 1.0f, 1.0e-4f);
    EXPECT_NEAR (output.getSample (1, 719), 1.0f, 1.0e-4f);
    EXPECT_EQ (output.getSample (0, 1439), 1.5f);
}
} // namespace
} // namespace tavrel::test
