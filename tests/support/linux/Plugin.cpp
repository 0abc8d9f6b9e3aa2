/*
 * Drives one plug-in instance as a host and a user would. The waits run the message loop, on which
 * background work reports back, and give false after a time-out. Audio is pulled by hand through a
 * Player, so nothing plays unless a test asks for it. The free functions do the same work for any
 * processor, and the class hands its own to them.
 */
#include "support/linux/Plugin.h"

#include "platform/Folders.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/Wait.h"

namespace tavrel::test
{
namespace
{
constexpr int blockSize = 512;
} // namespace

// The clock is read anew at each call, so a change to it shows at once.
Plugin::Plugin (PluginOptions options) : processor ({ .now = [this] { return clock; }, .prefetchPeriodMs = 0 })
{
    app.setBackgroundPrefetch (options.backgroundPrefetch);
    account.openUrl = [this] (const juce::String& url) { openedUrls.add (url); };
    account.setTiming ({ .purchasePollMs = 20, .linkSecondMs = 5 });
    prepare (processor, options.sampleRate);
}

bool Plugin::waitForSync()
{
    return waitUntil ([this] { return ! app.isSyncing(); });
}

bool Plugin::signIn (standin::Server& service)
{
    // Counted before signing in, so that a profile request from an earlier time does not pass for
    // this one.
    const auto profileRequests = service.getRequests (standin::paths::me).size();
    account.signIn();

    // The code has to arrive before the service can approve it, which stands for what the user
    // does in the browser.
    if (! waitUntil ([this] { return account.getLink().getUserCode().isNotEmpty(); })
        || ! service.approve (account.getLink().getUserCode()))
        return false;

    // The link itself brings only the balance. The file is written when the whole profile has arrived.
    return waitUntil (
        [&]
        {
            return account.isSignedIn() && service.getRequests (standin::paths::me).size() > profileRequests
                   && dataFolder().getChildFile ("account.json").existsAsFile();
        });
}

bool Plugin::waitForClip()
{
    return waitUntil ([this] { return app.canExport(); });
}

bool Plugin::waitForAllKeys()
{
    // Both are asked, so that an engine with nothing to render yet does not pass for one that has
    // finished.
    if (! waitUntil ([this] { return app.canExport() && app.getEngine().getPendingRenders() == 0; }))
        return false;

    process();
    return true;
}

juce::String Plugin::importVowel (const juce::String& fileName, double pitchHz)
{
    // Short and at a low rate, 0.4 s at 22050 Hz or 8820 samples, to keep the import quick.
    const auto file = writeVowel (scratch (fileName), { .pitchHz = pitchHz, .seconds = 0.4, .sampleRate = 22050.0 });
    app.importInBackground ({ file });

    if (! waitUntil ([this] { return ! app.isImporting(); }) || app.getLastImport().added.empty())
        throw std::runtime_error ("The import failed");

    return app.getLastImport().added.front().id;
}

juce::AudioBuffer<float> Plugin::process (int frames, const std::vector<TimedMidi>& midi)
{
    return Player (processor).play (frames, midi);
}

bool Plugin::processUntil (const std::function<bool()>& condition)
{
    return waitUntil (
        [&]
        {
            // Audio runs before each check, so the condition sees what the latest call has
            // changed, and at least one call is made.
            process();
            return condition();
        });
}

juce::AudioBuffer<float> Plugin::hear (int note, double seconds)
{
    return bounceNote (processor, note, seconds);
}

juce::MemoryBlock Plugin::save()
{
    return saveState (processor);
}

void Plugin::restore (const juce::MemoryBlock& state)
{
    restoreState (processor, state);
}

void prepare (juce::AudioProcessor& processor, double sampleRate)
{
    // prepareToPlay() does not store the rate itself, and bounceNote() later asks the processor
    // for it.
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

juce::MemoryBlock saveState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

void restoreState (juce::AudioProcessor& processor, const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

juce::AudioBuffer<float> bounceNote (juce::AudioProcessor& processor, int note, double seconds)
{
    // At 48000 Hz, 0.5 s is 24000 frames and the 0.02 s of the release 960.
    const auto framesOf = [&] (double time) { return juce::roundToInt (time * processor.getSampleRate()); };
    Player player (processor);

    processor.setNonRealtime (true);
    // The note is held to the end, so the sound returned contains no release.
    auto sound = player.play (framesOf (seconds), { noteOn (0, note) });

    // So that its release is no part of whatever is heard next.
    player.play (framesOf (0.02), { { 0, juce::MidiMessage::allNotesOff (1) } });
    processor.setNonRealtime (false);
    return sound;
}
} // namespace tavrel::test
