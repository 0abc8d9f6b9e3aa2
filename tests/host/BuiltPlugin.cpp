/*
 * Loads the built VST3 bundle through JUCE's hosting, feeds it project states and MIDI, and
 * measures the audio that comes back. A test goes from loadBuiltPlugin, through restore with a
 * state wrapped by hostState, to playUntilHeard or bounce, and singsNote judges the result. States
 * have two layers: the plug-in's own ValueTree bytes sit base64-encoded inside the XML of JUCE's
 * VST3 host, and projectIn undoes what hostState does. HostTest puts the service's address in the
 * environment before the test's body runs, so before that body loads an instance.
 */
#include "host/BuiltPlugin.h"

#include "host/Service.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/Wait.h"

namespace tavrel::test
{
namespace
{
// Neither playUntilHeard nor bounce sends a note-off, so both call this to let the held note go
// before the next one. At 48 kHz it plays 2400 frames.
void finishNotes (juce::AudioPluginInstance& instance)
{
    Player player (instance);
    player.play (juce::roundToInt (0.05 * instance.getSampleRate()), { { 0, juce::MidiMessage::allNotesOff (1) } });
}
} // namespace

juce::File builtPlugin()
{
    return juce::File (juce::String::fromUTF8 (TAVREL_BUNDLE));
}

juce::File pluginDataFolder()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("TAVREL_APP_DATA", {}));
}

juce::OwnedArray<juce::PluginDescription> scanBuiltPlugin()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, builtPlugin().getFullPathName());
    return found;
}

std::unique_ptr<juce::AudioPluginInstance> loadBuiltPlugin (double sampleRate, int maximumBlock)
{
    const auto found = scanBuiltPlugin();

    // found[0] is used below, so there must be exactly one description; with two, the test could
    // not tell which plug-in it had loaded.
    if (found.size() != 1)
    {
        ADD_FAILURE() << "The host found " << found.size() << " plug-ins in " << builtPlugin().getFullPathName();
        return nullptr;
    }

    juce::VST3PluginFormat format;
    juce::String error;
    auto instance = format.createInstanceFromDescription (*found[0], sampleRate, maximumBlock, error);

    if (instance == nullptr)
    {
        ADD_FAILURE() << "The host cannot make an instance: " << error;
        return nullptr;
    }

    // Records the rate in the instance, since finishNotes, playUntilHeard and bounce count their
    // frames from getSampleRate().
    instance->setRateAndBufferSizeDetails (sampleRate, maximumBlock);
    instance->prepareToPlay (sampleRate, maximumBlock);
    return instance;
}

juce::MemoryBlock projectSelecting (const juce::String& vocalId)
{
    juce::ValueTree project ("TavrelState");
    project.setProperty ("keyPc", 0, nullptr);
    project.setProperty ("keyMode", "major", nullptr);
    project.setProperty ("vocal", vocalId, nullptr);

    juce::MemoryOutputStream bytes;
    project.writeToStream (bytes);
    return bytes.getMemoryBlock();
}

juce::MemoryBlock hostState (const juce::MemoryBlock& project)
{
    // JUCE's VST3 host looks for the component's state under this child name when it restores, and
    // projectIn looks for the same name.
    juce::XmlElement state ("VST3PluginState");
    state.createNewChildElement ("IComponent")->addTextElement (project.toBase64Encoding());

    juce::MemoryBlock bytes;
    juce::AudioProcessor::copyXmlToBinary (state, bytes);
    return bytes;
}

juce::MemoryBlock projectIn (const juce::MemoryBlock& state)
{
    // Stays empty when the state is not JUCE's binary XML or has no IComponent child.
    juce::MemoryBlock project;

    if (const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()))
        if (const auto* component = xml->getChildByName ("IComponent"))
            project.fromBase64Encoding (component->getAllSubText());

    return project;
}

void restore (juce::AudioProcessor& instance, const juce::MemoryBlock& state)
{
    instance.setStateInformation (state.getData(), (int) state.getSize());
}

juce::MemoryBlock save (juce::AudioProcessor& instance)
{
    juce::MemoryBlock state;
    instance.getStateInformation (state);
    return state;
}

std::vector<int> varyingBlocks()
{
    // The sizes add up to 4206 frames. None exceeds 1024, the default maximum in loadBuiltPlugin,
    // so an instance that is to play them must be prepared for at least that.
    return { 1, 441, 1024, 0, 37, 512, 1000, 64, 999, 128 };
}

juce::AudioBuffer<float> playUntilHeard (juce::AudioPluginInstance& instance, int note)
{
    Player player (instance);
    player.blockSizes = varyingBlocks();
    juce::AudioBuffer<float> heard;

    const auto sounded = waitUntil (
        [&]
        {
            // Each try overwrites the last, so the buffer returned is the one that passed the
            // level check. The note starts at frame 17, inside a block and not at its edge.
            heard = player.play (juce::roundToInt (0.3 * instance.getSampleRate()), { noteOn (17, note) });
            finishNotes (instance);
            return levelDb (heard) > -50.0;
        });

    return sounded ? heard : juce::AudioBuffer<float>();
}

juce::AudioBuffer<float> bounce (juce::AudioPluginInstance& instance, int note, double seconds)
{
    Player player (instance);
    player.blockSizes = varyingBlocks();

    // Set back to real time after the note, so that later calls on the same instance do not go on
    // rendering offline.
    instance.setNonRealtime (true);
    auto sound = player.play (juce::roundToInt (seconds * instance.getSampleRate()), { noteOn (0, note) });
    finishNotes (instance);
    instance.setNonRealtime (false);
    return sound;
}

testing::AssertionResult singsNote (const juce::AudioBuffer<float>& sound, int note, double sampleRate)
{
    // An empty buffer is what playUntilHeard gives when it runs out of time, so it counts as
    // silence and never reaches the pitch measurement.
    if (sound.getNumSamples() == 0 || levelDb (sound) < -50.0)
        return testing::AssertionFailure() << "note " << note << " is silent";

    if (! allFinite (sound))
        return testing::AssertionFailure() << "note " << note << " is not finite";

    // Twelve equal steps to the octave from middle C at note 60: note 72 gives 523.26 Hz and note
    // 48 gives 130.815 Hz. The sound may be off by less than 20 cents, a fifth of a semitone.
    const auto expectedHz = middleCHz * std::pow (2.0, (note - 60) / 12.0);
    const auto cents = centsFrom (expectedHz, sound, sampleRate);
    return testing::AssertionResult (std::abs (cents) < 20.0)
           << "note " << note << " is " << cents << " cents from " << expectedHz << " Hz at " << sampleRate << " Hz";
}

juce::MemoryBlock projectAtScale (float scale)
{
    juce::ValueTree project ("TavrelState");
    project.setProperty ("uiScale", scale, nullptr);

    juce::MemoryOutputStream bytes;
    project.writeToStream (bytes);
    return bytes.getMemoryBlock();
}

float projectScale (juce::AudioProcessor& instance)
{
    const auto project = projectIn (save (instance));
    // Where the state holds no readable project the tree is invalid, and its missing property
    // converts to 0.
    return juce::ValueTree::readFromData (project.getData(), project.getSize())["uiScale"];
}

HostWindow::HostWindow (juce::AudioProcessorEditor& editorToShow, juce::Point<int> topLeft) : editor (&editorToShow)
{
    setOpaque (true);
    // The window shows the editor without owning it: the test keeps the unique_ptr.
    addAndMakeVisible (editorToShow);
    setBounds (editorToShow.getBounds().withPosition (topLeft));
    addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    setVisible (true);
}

HostWindow::~HostWindow()
{
    // The editor may have been deleted by closeEditor while the window still stood; the
    // SafePointer is null then.
    if (editor != nullptr)
        removeChildComponent (editor);
}

void HostWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void HostWindow::childBoundsChanged (juce::Component*)
{
    // Only the window is resized here, and it does not resize its child in turn, so the two cannot
    // chase each other.
    if (editor != nullptr)
        setSize (editor->getWidth(), editor->getHeight());
}

void closeEditor (std::unique_ptr<juce::AudioProcessorEditor>& editor)
{
    deliverMessages();
    editor.reset();
    // What the deletion itself has posted arrives here, before the caller goes on.
    deliverMessages();
}

void HostTest::SetUp()
{
    setEnvironmentVariable ("TAVREL_API_BASE", service::address());
}
} // namespace tavrel::test
