#pragma once

#include "platform/Folders.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/Wait.h"
#include "support/linux/Plugin.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace paths = standin::paths;
using Delivery = standin::Fault::Delivery;

inline constexpr Key cMajor { 0, KeyMode::major };
inline constexpr double amberHz = 220.0;
inline constexpr double middleCHz = 261.63;
inline constexpr double duneHz = 293.66;

inline double transposed (double hz, int semitones)
{
    return hz * std::pow (2.0, semitones / 12.0);
}

inline juce::String endpoint (const juce::String& id, const char* suffix)
{
    return paths::vocal + id + suffix;
}

/** Bounces the note. */
inline testing::AssertionResult sings (juce::AudioProcessor& processor, int note, double expectedHz)
{
    const auto sound = bounceNote (processor, note);

    if (levelDb (sound) < -50.0)
        return testing::AssertionFailure() << "note " << note << " is silent";

    const auto cents = centsFrom (expectedHz, sound, processor.getSampleRate());
    return testing::AssertionResult (std::abs (cents) < 20.0) << "note " << note << " is " << cents << " cents off";
}

/** Note 60 is at the given pitch. */
inline testing::AssertionResult singsEveryKey (juce::AudioProcessor& processor, double hz)
{
    for (int shift = -12; shift <= 12; ++shift)
        if (auto result = sings (processor, 60 + shift, transposed (hz, shift)); ! result)
            return result;

    return testing::AssertionSuccess();
}

/** Of an unshifted steady vocal, whose two files differ in level. */
inline bool isFullQuality (const juce::AudioBuffer<float>& sound)
{
    return sound.getMagnitude (0, sound.getNumSamples()) > (standin::steadyFullLevel + standin::steadyPreviewLevel) / 2;
}

class AppTest : public PluginTest
{
protected:
    size_t requestsTo (const juce::String& prefix) const { return service.getRequests (prefix).size(); }

    [[nodiscard]] bool selectAndRender (const juce::String& id)
    {
        app().select (id, false);
        return plugin->waitForAllKeys();
    }

    [[nodiscard]] bool waitForState (const juce::String& id, VocalState state)
    {
        return waitUntil ([&] { return app().vocalState (id) == state; });
    }

    [[nodiscard]] bool waitForStall()
    {
        return waitUntil ([this] { return service.getNumStalled() > 0; });
    }

    /** Gives the vocal new audio, so that its cached files are stale, and syncs. */
    [[nodiscard]] bool reviseVocal (const juce::String& id, double hertz)
    {
        auto vocal = *service.findVocal (id);
        const auto audio = standin::steadyVocal (id, vocal.key, { .hertz = hertz });
        vocal.preview = audio.preview;
        vocal.full = audio.full;
        vocal.updatedAt.clear();

        service.putVocal (vocal);
        app().syncCatalog();
        return plugin->waitForSync();
    }

    /** Whether a tick asks the service for something. */
    bool tickRequests (const juce::String& prefix)
    {
        const auto before = requestsTo (prefix);
        app().timerCallback();
        waitForPool();
        return requestsTo (prefix) > before;
    }

    /** Until the jobs posted so far have ended and their answers were delivered. */
    static void waitForPool()
    {
        // Jobs begin in order, so the earlier ones are over when these occupy every thread.
        constexpr int numThreads = 4;
        const auto arrived = std::make_shared<std::atomic<int>> (0);
        const auto allArrived = [arrived] { return *arrived == numThreads; };

        for (int i = 0; i < numThreads; ++i)
            Tasks::shared()->add (
                [arrived, allArrived]
                {
                    ++*arrived;
                    std::ignore = blockUntil (allArrived);
                });

        EXPECT_TRUE (blockUntil (allArrived));
        deliverMessages();
    }
};
} // namespace tavrel::test
