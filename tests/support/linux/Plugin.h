#pragma once

#include "plugin/TavrelProcessor.h"
#include "support/Player.h"
#include "support/linux/StandIn.h"

#include <gtest/gtest.h>

/** A program that uses these links tavrel_plugin. */
namespace tavrel::test
{
struct PluginOptions
{
    /** Low, because every selection renders 25 keys. */
    double sampleRate = 22050.0;

    /** With it, previews are fetched unasked and without a pause between them. */
    bool backgroundPrefetch = false;
};

/** A prepared instance, with the test as its host. Message thread only. The waits return false when they time out. */
class Plugin
{
    // Shortly before the counter wraps, so that every wait in every test crosses that point.
    Millis clock = std::numeric_limits<Millis>::max() - 100;

public:
    explicit Plugin (PluginOptions = {});

    /** App's clock stands still otherwise. Its timer runs in real time. */
    void advanceClock (int milliseconds) { clock += static_cast<Millis> (milliseconds); }

    [[nodiscard]] bool waitForSync();

    /** Goes through the device link, and waits for the profile. */
    [[nodiscard]] bool signIn (standin::Server&);

    /** Waits until the stage's clip is of the selected vocal's best file at the present settings. */
    [[nodiscard]] bool waitForClip();

    /** The same, and until the engine has all 25 keys. */
    [[nodiscard]] bool waitForAllKeys();

    /** Writes a short vowel under this file name, imports it and gives its id. */
    juce::String importVowel (const juce::String& fileName, double pitchHz = 220.0);

    /** Real-time blocks. The message loop does not run meanwhile. Any one thread. */
    juce::AudioBuffer<float> process (int frames = 512, const std::vector<TimedMidi>& = {});

    /** Runs the message loop and real-time blocks in turn. */
    [[nodiscard]] bool processUntil (const std::function<bool()>& condition);

    /** Bounces one note offline, so it waits for a key that is still being rendered but not for the message loop. */
    juce::AudioBuffer<float> hear (int note, double seconds = 0.3);

    juce::MemoryBlock save();
    void restore (const juce::MemoryBlock&);

    /** In place of the browser. */
    juce::StringArray openedUrls;

    TavrelProcessor processor;
    App& app = processor.getApp();
    Account& account = processor.getAccount();
};

/** For hosts that are not on the message thread, or that prepare the instance themselves. */
void prepare (juce::AudioProcessor&, double sampleRate);
juce::MemoryBlock saveState (juce::AudioProcessor&);
void restoreState (juce::AudioProcessor&, const juce::MemoryBlock&);
juce::AudioBuffer<float> bounceNote (juce::AudioProcessor&, int note, double seconds = 0.3);

/** One instance on the stand-in's three steady vocals: synced, signed out and with nothing selected. */
class PluginTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (plugin->waitForSync()); }

    /** Replaces the instance by a new one on the same data folder. */
    void restart (PluginOptions options = {}) { plugin.emplace (options); }

    App& app() { return plugin->app; }
    Account& account() { return plugin->account; }

    StandIn service;
    std::optional<Plugin> plugin { std::in_place };
};
} // namespace tavrel::test
