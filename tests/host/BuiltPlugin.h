#pragma once

#include "support/Player.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

/** The built bundle, loaded through JUCE's VST3 hosting as a DAW loads it. */
namespace tavrel::test
{
inline constexpr double middleCHz = 261.63;

/** What the host is pointed at: the bundle, or on Windows the module inside it. */
juce::File builtPlugin();

/** The data folder that the sandbox gave the plug-in. */
juce::File pluginDataFolder();

/** What the host learns of the plug-in by scanning it. */
juce::OwnedArray<juce::PluginDescription> scanBuiltPlugin();

/** A new instance on its stereo output, prepared. Fails the test and gives null when it cannot be made. */
std::unique_ptr<juce::AudioPluginInstance> loadBuiltPlugin (double sampleRate = 48000.0, int maximumBlock = 1024);

/** A saved project of the plug-in's own: the key of C major and this catalogue vocal, which it fits to the key. */
juce::MemoryBlock projectSelecting (const juce::String& vocalId);

/** The state as this host stores it in a song, with the plug-in's own project inside it. */
juce::MemoryBlock hostState (const juce::MemoryBlock& project);
juce::MemoryBlock projectIn (const juce::MemoryBlock& hostState);

/** A saved project of the plug-in's own with nothing but the window's scale. */
juce::MemoryBlock projectAtScale (float scale);

/** The window's scale in the project that the plug-in saves now. */
float projectScale (juce::AudioProcessor&);

void restore (juce::AudioProcessor&, const juce::MemoryBlock& hostState);
juce::MemoryBlock save (juce::AudioProcessor&);

/** Block sizes that change from call to call, up to the prepared maximum, with the empty call that hosts make. */
std::vector<int> varyingBlocks();

/** Plays the note in real time until it sounds, running the message loop between tries, and gives what was heard.
    Empty when it never sounded. */
juce::AudioBuffer<float> playUntilHeard (juce::AudioPluginInstance&, int note);

/** One note, bounced offline without running the message loop. */
juce::AudioBuffer<float> bounce (juce::AudioPluginInstance&, int note, double seconds = 0.3);

/** Whether the sound is that note of a vocal fitted to C major, which sings middle C at note 60. */
testing::AssertionResult singsNote (const juce::AudioBuffer<float>&, int note, double sampleRate);

/** A window of the host's with the plug-in's editor in it, which follows the editor's size. The editor may go first. */
class HostWindow : public juce::Component
{
public:
    /** At the top-left corner of the screen, unless the host puts it elsewhere. */
    explicit HostWindow (juce::AudioProcessorEditor&, juce::Point<int> topLeft = {});
    ~HostWindow() override;

    void paint (juce::Graphics&) override;
    void childBoundsChanged (juce::Component*) override;

private:
    juce::Component::SafePointer<juce::AudioProcessorEditor> editor;
};

/** Deletes the editor as a host should. JUCE's X11 embedding posts messages that point at itself whenever the
    plug-in's window changes, so they must have arrived first. */
void closeEditor (std::unique_ptr<juce::AudioProcessorEditor>&);

/** Points the plug-in at the stand-in service that runs beside this program. */
class HostTest : public testing::Test
{
protected:
    void SetUp() override;
};
} // namespace tavrel::test
