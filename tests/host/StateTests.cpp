/*
 * Saves the state of a project whose vocal has been played, then gives it to new instances and
 * checks their sound and the bytes they save. The instance that made the state is gone by then, so
 * the preview comes from the data folder it left behind.
 */
#include "host/BuiltPlugin.h"
#include "support/Wait.h"

#include <future>

namespace tavrel::test
{
namespace
{
using State = HostTest;

const auto steadyVocal = "d-major";

/** On another thread, while this one runs the message loop, which JUCE's hosting locks for state calls. */
template <typename Result>
Result onAnotherThread (std::function<Result()> call)
{
    // The async policy forces a real thread. A deferred call would not start before get(), and
    // wait_for would report deferred instead of ready until the wait ran out.
    auto result = std::async (std::launch::async, std::move (call));
    EXPECT_TRUE (waitUntil ([&] { return result.wait_for (std::chrono::seconds (0)) == std::future_status::ready; }));
    return result.get();
}

/** A project whose vocal has been fetched and played, so that its preview waits on disk. */
juce::MemoryBlock playedProject()
{
    const auto instance = loadBuiltPlugin();
    const auto state = hostState (projectSelecting (steadyVocal));

    // GoogleTest's ASSERT macros need a function that returns void, so a failed load gives an
    // empty block here.
    if (instance == nullptr)
        return {};

    restore (*instance, state);
    EXPECT_TRUE (singsNote (playUntilHeard (*instance, 60), 60, instance->getSampleRate()));
    return save (*instance);
}
} // namespace

TEST_F (State, AnOfflineBounceRightAfterARestoreHasEveryNote)
{
    const auto state = playedProject();

    for (const auto sampleRate : { 48000.0, 44100.0 })
    {
        const auto instance = loadBuiltPlugin (sampleRate);
        ASSERT_NE (instance, nullptr);
        // Nothing waits between the restore and the first bounce, so each of the 25 notes from 48
        // to 72 has to be there when it is asked for.
        restore (*instance, state);

        for (int note = 48; note <= 72; ++note)
            EXPECT_TRUE (singsNote (bounce (*instance, note), note, sampleRate));
    }
}

TEST_F (State, ASavedStateComesBackByteForByteInANewInstanceAlsoOffTheMessageThread)
{
    const auto state = playedProject();
    const auto project = juce::ValueTree::readFromData (projectIn (state).getData(), projectIn (state).getSize());
    EXPECT_EQ (project.getType().toString(), "TavrelState");
    EXPECT_EQ (project["vocal"].toString(), steadyVocal);

    const auto copy = loadBuiltPlugin();
    ASSERT_NE (copy, nullptr);
    restore (*copy, state);
    EXPECT_EQ (save (*copy), state);

    const auto offThread = loadBuiltPlugin();
    ASSERT_NE (offThread, nullptr);
    const auto savedThere = onAnotherThread<juce::MemoryBlock> (
        [&]
        {
            restore (*offThread, state);
            return save (*offThread);
        });

    // The first comparison covers a save on the other thread, the second a save on this one after
    // the restore was made over there.
    EXPECT_EQ (savedThere, state);
    EXPECT_EQ (save (*offThread), state);
    EXPECT_TRUE (singsNote (bounce (*offThread, 64), 64, offThread->getSampleRate()));
}
} // namespace tavrel::test
