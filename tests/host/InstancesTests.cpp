#include "host/BuiltPlugin.h"
#include "host/Module.h"
#include "host/Service.h"
#include "platform/Json.h"
#include "support/JsonDocuments.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"
#include "support/Sound.h"
#include "support/Wait.h"

#include <array>
#include <chrono>
#include <thread>

namespace tavrel::test
{
namespace
{
using Instances = HostTest;
using namespace std::chrono_literals;

constexpr int numInstances = 8;

using Order = std::array<int, numInstances>;

// Neither first-to-last nor last-to-first; the module's rounds take those.
constexpr Order shuffled { 5, 2, 7, 0, 3, 6, 1, 4 };
constexpr Order orderOfRound[] { { 0, 1, 2, 3, 4, 5, 6, 7 }, { 7, 6, 5, 4, 3, 2, 1, 0 } };

const auto playedVocal = "d-major";
const auto stalledVocal = "c-major";

/** Downloads of this vocal's preview hang half-way until released. */
void stallPreviews (const juce::String& vocalId)
{
    service::stall (service::previewAudio + vocalId, service::Delivery::stallInBody);
}

/** WinINet under Wine ends a stalled request neither when it is cancelled nor when it times out, so there the
    downloads that are in flight are let go from the moment the instances start to go until they have gone: a request
    may reach its stall after the first release, and would then hold a pool thread past the module's unloading. */
class ReleaseOnWine
{
public:
    ReleaseOnWine()
    {
#if JUCE_WINDOWS
        thread = std::jthread (
            [] (std::stop_token stop)
            {
                while (! stop.stop_requested())
                {
                    service::release();
                    std::this_thread::sleep_for (std::chrono::milliseconds (20));
                }
            });
#endif
    }

private:
    std::jthread thread;
};

/** Every instance plays its own note in the same callbacks, block by block. */
std::vector<juce::AudioBuffer<float>> playTogether (std::vector<std::unique_ptr<juce::AudioPluginInstance>>& instances,
                                                    const std::vector<int>& notes, int frames)
{
    std::vector<juce::AudioBuffer<float>> sounds (instances.size(), juce::AudioBuffer<float> (2, frames));
    const auto blocks = varyingBlocks();

    for (int start = 0, turn = 0; start < frames; ++turn)
    {
        const auto length = std::min (blocks[(size_t) turn % blocks.size()], frames - start);

        for (size_t i = 0; i < instances.size(); ++i)
        {
            juce::AudioBuffer<float> block (sounds[i].getArrayOfWritePointers(), 2, start, length);
            juce::MidiBuffer midi;

            if (start == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, notes[i], (juce::uint8) 127), 0);

            instances[i]->processBlock (block, midi);
        }

        start += length;
    }

    return sounds;
}
} // namespace

TEST_F (Instances, EightPlayAtOnceAndGoInAnyOrderWithDownloadsAndRendersInFlight)
{
    std::vector<std::unique_ptr<juce::AudioPluginInstance>> instances;
    std::vector<int> notes;

    for (int i = 0; i < numInstances; ++i)
    {
        instances.push_back (loadBuiltPlugin());
        ASSERT_NE (instances.back(), nullptr);
        restore (*instances.back(), hostState (projectSelecting (playedVocal)));
        notes.push_back (48 + 3 * i);
    }

    for (int i = 0; i < numInstances; ++i)
        ASSERT_TRUE (
            singsNote (playUntilHeard (*instances[(size_t) i], notes[(size_t) i]), notes[(size_t) i], 48000.0));

    const auto sounds = playTogether (instances, notes, 48000 * 3 / 10);

    for (int i = 0; i < numInstances; ++i)
        EXPECT_TRUE (singsNote (sounds[(size_t) i], notes[(size_t) i], 48000.0)) << "instance " << i;

    // Half of them fetch a vocal that never arrives; the others render every key again at a new rate.
    stallPreviews (stalledVocal);

    for (int i = 0; i < numInstances; ++i)
    {
        auto& instance = *instances[(size_t) i];

        if (i % 2 == 0)
            restore (instance, hostState (projectSelecting (stalledVocal)));
        else
            instance.prepareToPlay (96000.0, 1024);

        Player (instance).play (1024);
    }

    ASSERT_TRUE (waitUntil ([] { return service::numStalled() > 0; }));

    {
        const ReleaseOnWine release;

        for (const auto index : shuffled)
        {
            instances[(size_t) index]->releaseResources();
            instances[(size_t) index].reset();
        }
    }

    service::clearFaults();
    const auto another = loadBuiltPlugin();
    ASSERT_NE (another, nullptr);
    restore (*another, hostState (projectSelecting (playedVocal)));
    EXPECT_TRUE (singsNote (bounce (*another, 60), 60, 48000.0));
}

TEST_F (Instances, TheModuleUnloadsAndLoadsAgainLeavingNoThreadBehind)
{
    const auto threadsBefore = numThreads();

    for (int round = 0; round < 2; ++round)
    {
        // Where a download that was let go has finished, the next round would find the preview on disk.
        setEnvironmentVariable ("TAVREL_APP_DATA", scratch ("round " + juce::String (round)).getFullPathName());
        stallPreviews (stalledVocal);

        {
            const Module module (builtPlugin());
            ASSERT_NE (module.getFactory(), nullptr);

            std::vector<std::unique_ptr<RawInstance>> instances;

            for (int i = 0; i < numInstances; ++i)
            {
                const auto vocal = i % 2 == 0 ? playedVocal : stalledVocal;
                instances.push_back (std::make_unique<RawInstance> (*module.getFactory(), projectSelecting (vocal),
                                                                    i % 3 == 0 ? 96000.0 : 48000.0));
                ASSERT_TRUE (instances.back()->isWorking());
                instances.back()->process (512);
            }

            ASSERT_TRUE (waitUntil ([] { return service::numStalled() > 0; }));

            for (auto& instance : instances)
                instance->process (256);

            const ReleaseOnWine release;

            for (const auto index : orderOfRound[round])
                instances[(size_t) index].reset();
        }

        EXPECT_FALSE (Module::isMapped (builtPlugin()));
        EXPECT_TRUE (waitUntil ([&] { return numThreads() == threadsBefore; }))
            << numThreads() << " threads, where there were " << threadsBefore;

        service::clearFaults();
        service::release();
    }

    const auto instance = loadBuiltPlugin();
    ASSERT_NE (instance, nullptr);
    restore (*instance, hostState (projectSelecting (playedVocal)));
    EXPECT_TRUE (singsNote (playUntilHeard (*instance, 60), 60, 48000.0));
}
TEST_F (Instances, TheModuleUnloadsWithoutWaitingForTheReadingOfALargeReply)
{
    // The first request has a reply within the budget that a pool thread takes some hundred milliseconds to read, and
    // the module's unloading waits for the pool's threads.
    const auto body = catalogueOf (35'000);
    std::vector<ScriptedPeer::Step> steps (8, { .reply = ScriptedPeer::reply ("200 OK", "{}") });
    steps.front().reply = ScriptedPeer::reply ("200 OK", body);
    const ScriptedPeer peer (steps);
    setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());
    const auto threadsBefore = numThreads();
    std::chrono::steady_clock::time_point closingStart;

    {
        const Module module (builtPlugin());
        ASSERT_NE (module.getFactory(), nullptr);
        RawInstance instance (*module.getFactory(), projectSelecting (playedVocal), 48000.0);
        ASSERT_TRUE (instance.isWorking());
        instance.process (512);

        // Once the reply has gone out whole, and a moment later has left the system's buffers, what is left of its
        // reading is most of the time that reading it takes, unless the pool's shutting down stops the reading.
        ASSERT_TRUE (waitUntil ([&] { return peer.numAnswered() > 0; }));
        std::this_thread::sleep_for (20ms);
        instance.process (512);
        closingStart = std::chrono::steady_clock::now();
    }

    const auto closing = std::chrono::steady_clock::now() - closingStart;
    EXPECT_FALSE (Module::isMapped (builtPlugin()));
    EXPECT_TRUE (waitUntil ([&] { return numThreads() == threadsBefore; }))
        << numThreads() << " threads, where there were " << threadsBefore;

    // Parsing alone, which is the least that the reading takes.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE (parseJson (body).isObject());
    EXPECT_LT (closing, (std::chrono::steady_clock::now() - start) / 2);
}
} // namespace tavrel::test
