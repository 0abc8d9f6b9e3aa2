/*
 * Checks that processing audio neither allocates, frees nor locks, and that a render which runs
 * out of memory is reported as failed while the worker carries on. The first test commits each
 * offence on purpose to show that the counters respond, which gives the zeros of the second their
 * meaning. The tally covers only the thread that runs the watched function, whereas the memory
 * shortage of the last test applies to all threads and so reaches the worker's.
 */
#include "audio/EngineFixture.h"
#include "audio/render/RenderWorker.h"
#include "realtime/Watch.h"
#include "support/Sandbox.h"
#include "support/Sound.h"

namespace tavrel::test
{
namespace
{
TEST (AudioThread, TheWatchCatchesEachOffence)
{
    Engine engine;
    // The cases share this pointer and depend on their order: "new" fills it, and "delete" then
    // has something to free.
    std::unique_ptr<Clip> clip;
    juce::AudioBuffer<float> buffer;
    const juce::CriticalSection section;

    const struct
    {
        const char* name;
        int Calls::*kind;
        std::function<void()> offence;
    } cases[] {
        { "new", &Calls::allocations, [&] { clip = std::make_unique<Clip>(); } },
        { "delete", &Calls::frees, [&] { clip.reset(); } },
        { "a buffer that grows", &Calls::allocations, [&] { buffer.setSize (2, 512); } },
        { "a standard mutex", &Calls::locks, [&] { engine.freeRetired(); } },
        { "a critical section", &Calls::locks, [&] { const juce::ScopedLock lock (section); } },
    };

    for (const auto& each : cases)
    {
        Calls calls;
        watch (calls, each.offence);
        // One offence may make several calls, so the test asks for at least one and not for an
        // exact count.
        EXPECT_GT (calls.*each.kind, 0) << each.name;
    }
}

TEST (AudioThread, NeitherAllocatesFreesNorLocksWhileClipsAreReplaced)
{
    Engine engine;
    engine.prepare (48000.0);

    FakePlayHead playHead;
    Calls calls;
    // Only the engine's own processing is watched. The player, the test's random clips and the
    // posting of commands may allocate freely.
    Player player ([&] (auto& block, auto& midi)
                   { watch (calls, [&] { engine.process (block, &playHead, midi, false); }); });
    // An empty block, a single sample and the rest: together they make up the 256 samples played
    // in each round.
    player.blockSizes = { 0, 1, 255 };

    // A message this long does not fit inside a juce::MidiMessage and is kept on the heap, so an
    // engine that copied it would be caught allocating.
    const std::array<juce::uint8, 200> dump {};
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    juce::Random random (7);
    auto soundingRounds = 0;
    constexpr auto rounds = 2000;

    for (int round = 0; round < rounds; ++round)
    {
        // Rounds 0 to 49 give generation 0, and round 1999 gives 39. In the loop below, count / 3
        // is 1 only for the last of the four clips, which therefore belongs to the generation
        // before.
        const auto generation = round / 50;

        // Some clips are stale, and some are ahead of their generation's command.
        for (int count = 0; count < 4; ++count)
            engine.pushClip (steadyClip (0.1f, random.nextInt (4000), generation - count / 3), random.nextInt (5));

        const Engine::Command commands[] {
            playCommand(), playCommand (StartMode::nextBeat), newGeneration (generation), {}
        };
        // The new generation's command is only one choice in four, so clips of a generation often
        // arrive before it.
        engine.post (commands[random.nextInt (4)]);
        engine.setOutputGain (0.5f + random.nextFloat());
        playHead.playAt (0.99);

        // Rarely enough for the retire ring to overflow.
        if (round % 100 == 0)
            engine.freeRetired();

        // The notes range over the five keys that clips are pushed for, 60 to 64. The controllers
        // range from 115 to 124, which takes in MIDI's "all sound off" (120) and "all notes off"
        // (123).
        const auto output =
            player.play (256, { noteOn (0, 60 + random.nextInt (5)),
                                noteOn (9, 60 + random.nextInt (5)),
                                { 50, juce::MidiMessage::createSysExMessage (dump.data(), dump.size()) },
                                noteOff (99, 60 + random.nextInt (5)),
                                { 200, juce::MidiMessage::controllerEvent (1, 115 + random.nextInt (10), 0) } });

        soundingRounds += firstSound (output) >= 0 ? 1 : 0;
    }

    // At least 1801 of the 2000 rounds must sound. An engine that did nothing would also allocate
    // nothing.
    EXPECT_GT (soundingRounds, rounds * 9 / 10);
    EXPECT_EQ (calls.allocations, 0);
    EXPECT_EQ (calls.frees, 0);
    EXPECT_EQ (calls.locks, 0);
}

TEST (RenderThread, SurvivesRunningOutOfMemory)
{
    Engine engine;
    RenderWorker worker (engine);
    std::vector<bool> outcomes;
    worker.onResult = [&] (const auto& result) { outcomes.push_back (result.ok); };

    const auto file = writeVowel (scratch ("ah.wav"), { .seconds = 2.0 });
    const RenderWorker::Job job { .sourcePath = file.getFullPathName(), .sampleRate = 48000.0 };

    const auto submitWith = [&] (size_t smallestRefusedSize)
    {
        // The shortage lasts until the end of this call, so it is still in force on the worker's
        // thread while the result is awaited.
        const MemoryShortage shortage (smallestRefusedSize);
        // The count is taken before submitting, so that a quick result cannot be missed.
        const auto reported = outcomes.size();
        worker.submit (job);
        EXPECT_TRUE (waitUntil ([&] { return outcomes.size() > reported; }));
        // A failed render must leave the pending count too, or whoever waits for zero would wait
        // forever.
        EXPECT_EQ (engine.getPendingRenders(), 0);
    };

    // One channel of the two-second file: 2 * 48000 * 4 = 384000 bytes. Requests of exactly the
    // refused size fail as well.
    constexpr size_t channelBytes = 2 * 48000 * sizeof (float);

    // The order matters: each step gets further than the last, and the third succeeds and fills
    // the cache that the fourth then reads.
    submitWith (channelBytes);     // the decoding fails
    submitWith (2 * channelBytes); // the render fails
    submitWith (SIZE_MAX);
    submitWith (2 * channelBytes); // the copy from the cache fails

    EXPECT_THAT (outcomes, testing::ElementsAre (false, false, true, false));
}
} // namespace
} // namespace tavrel::test
