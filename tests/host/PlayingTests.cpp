#include "host/BuiltPlugin.h"
#include "host/Service.h"
#include "support/Wait.h"

namespace tavrel::test
{
namespace
{
using Playing = HostTest;

const auto steadyVocal = "d-major";
} // namespace

TEST_F (Playing, ItSyncsThenFetchesThePreviewOfTheSavedVocalAndPlaysItsNotesAnOctaveApartAtEveryRate)
{
    {
        const auto instance = loadBuiltPlugin();
        ASSERT_NE (instance, nullptr);
        EXPECT_TRUE (waitUntil ([] { return pluginDataFolder().getChildFile ("catalog.json").existsAsFile(); }));
        EXPECT_GE (service::numRequests (service::catalog), 1);
    }

    for (const auto sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto instance = loadBuiltPlugin (sampleRate);
        ASSERT_NE (instance, nullptr);
        restore (*instance, hostState (projectSelecting (steadyVocal)));

        for (const auto note : { 60, 48, 72 })
            EXPECT_TRUE (singsNote (playUntilHeard (*instance, note), note, sampleRate));
    }

    // One request is enough for all three rates, so an instance that finds the preview on disk
    // passes too.
    EXPECT_GE (service::numRequests (service::previewAudio + juce::String (steadyVocal)), 1);
}
} // namespace tavrel::test
