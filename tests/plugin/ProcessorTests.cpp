/*
 * Drives the plugin through the calls a host makes (bus queries, prepare, state save and restore,
 * processing) and checks what is then saved and heard. Most tests begin with the fixture's fitted
 * project, restore its bytes into the same plugin or a new instance, and compare bytes, state or
 * sound. Prepare and restore are tried in both orders, and the bounces follow them with no wait in
 * between.
 */
#include "library/app/AppTest.h"

namespace tavrel::test
{
namespace
{
class Processor : public AppTest
{
protected:
    /** A project that plays Dune at middle C, with its preview on disk. */
    juce::MemoryBlock saveFittedProject()
    {
        // The key is set before the selection, so the render that is awaited is already the one
        // for C major, with d-major two semitones down.
        app().setKey (cMajor);
        EXPECT_TRUE (selectAndRender ("d-major"));
        return plugin->save();
    }
};
} // namespace

TEST_F (Processor, HasOneStereoOutputAndNothingElse)
{
    auto& processor = plugin->processor;
    EXPECT_EQ (processor.getBusCount (true), 0);
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");

    // The sets have 1, 2, 3 and 0 channels, so only stereo may pass. The empty first list stands
    // for no input buses.
    for (const auto& set : { juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(),
                             juce::AudioChannelSet::createLCR(), juce::AudioChannelSet::disabled() })
        EXPECT_EQ (processor.checkBusesLayoutSupported ({ {}, { set } }), set.size() == 2);

    // A host may hand over a block that still holds samples. The ones must be gone after
    // processing, even with no note in the MIDI buffer; -1 means that no sample sounds.
    juce::AudioBuffer<float> block (2, 64);
    juce::FloatVectorOperations::fill (block.getWritePointer (0), 1.0f, 64);
    juce::MidiBuffer midi;
    processor.processBlock (block, midi);
    EXPECT_EQ (firstSound (block), -1);
}

TEST_F (Processor, ASavedProjectSoundsTheSameInANewInstance)
{
    // The bytes returned here are not used. The settings below change the project, which is saved
    // again once all keys are rendered.
    saveFittedProject();
    app().setProfile (StyleProfile::lofi);
    app().setAmount (0.7f);
    app().setNoReverb (true);
    app().setReverse (true);
    app().setVolumeDb (-6.0f);
    app().setOneShot (true);
    app().setListTab (ListTab::favourites);
    app().setUiScale (1.25f);
    ASSERT_TRUE (plugin->waitForAllKeys());
    plugin->process (2'000);

    const auto sound = plugin->hear (64);
    const auto state = app().getState();
    const auto project = plugin->save();

    TavrelProcessor copy;
    restoreState (copy, project);
    // The rate must be the original's, because the two sounds are compared sample by sample at the
    // end.
    prepare (copy, plugin->processor.getSampleRate());

    EXPECT_EQ (saveState (copy), project);
    EXPECT_EQ (copy.getApp().getState(), state);
    EXPECT_EQ (copy.getApp().getLibrary().getListFilter(), ListTab::favourites);
    EXPECT_TRUE (copy.getApp().getEngine().isOneShot());
    // Two silent buffers would also be the same, so the original has to be audible for the next
    // comparison to mean anything.
    EXPECT_GT (levelDb (sound), -50.0);
    EXPECT_TRUE (sameSamples (bounceNote (copy, 64), sound));
}

TEST_F (Processor, BytesThatAreNoSavedStateChangeNothing)
{
    const auto project = saveFittedProject();

    juce::MemoryOutputStream otherTree;
    juce::ValueTree ("Other").writeToStream (otherTree);
    // The literal has a null in its middle, so its length is taken from sizeof, less one for the
    // terminator. A string function would stop after the name.
    const char hugeCount[] = "TavrelState\0\x04\x00\x94\x35\x77";

    for (const auto& bytes : { juce::MemoryBlock(), otherTree.getMemoryBlock(),
                               juce::MemoryBlock (project.getData(), project.getSize() / 2),
                               juce::MemoryBlock (hugeCount, sizeof (hugeCount) - 1) })
    {
        // The rounds build on each other: if one of them changed the plugin, the save would no
        // longer equal the project from before the loop.
        plugin->restore (bytes);
        EXPECT_EQ (plugin->save(), project);
        EXPECT_TRUE (app().clipMatches());
    }

    // Nothing is checked afterwards; the call passes by returning from a null pointer and a
    // negative size.
    plugin->processor.setStateInformation (nullptr, -1);
}

TEST_F (Processor, OnlyANewRateRendersAgain)
{
    saveFittedProject();

    // Preparing again at the rate already in use must leave no render pending, as hosts may repeat
    // the call without a change.
    prepare (plugin->processor, PluginOptions().sampleRate);
    EXPECT_EQ (app().getEngine().getPendingRenders(), 0);

    // A new rate makes the clips useless, and the note must still sound at the right pitch
    // straight after the call.
    prepare (plugin->processor, 32000.0);
    EXPECT_TRUE (sings (plugin->processor, 60, middleCHz));
}

TEST_F (Processor, ABounceRightAfterARestoreHasEveryNoteWithoutTheMessageLoop)
{
    const auto project = saveFittedProject();

    TavrelProcessor restoredFirst;
    // Here the state arrives before the rate is given; the second instance below takes them the
    // other way round. Both must have every key by the first bounce.
    restoreState (restoredFirst, project);
    prepare (restoredFirst, 48000.0);
    EXPECT_TRUE (singsEveryKey (restoredFirst, middleCHz));

    // A stale file is no reason to wait, as it is after a click.
    ASSERT_TRUE (reviseVocal ("d-major", 330.0));
    // A request for the newer file stalls before its headers, so the second bounce can only
    // succeed with the file that is already on disk.
    service.addFault (paths::vocal, { .delivery = Delivery::stallBeforeHeaders });

    TavrelProcessor preparedFirst;
    prepare (preparedFirst, 48000.0);
    restoreState (preparedFirst, project);
    EXPECT_TRUE (singsEveryKey (preparedFirst, middleCHz));
}

TEST_F (Processor, SuchABounceUsesThePaidFile)
{
    // Ownership is set before signing in, so that the account knows of it when the vocal is
    // selected.
    service.setOwned ("a-minor", true);
    ASSERT_TRUE (plugin->signIn (service));
    app().select ("a-minor", false);
    // The download has to be complete before the copy is made, because the copy is heard right
    // after its restore.
    ASSERT_TRUE (waitForState ("a-minor", VocalState::downloaded));

    Plugin copy;
    copy.restore (plugin->save());
    EXPECT_TRUE (isFullQuality (copy.hear (60)));
}

TEST_F (Processor, AVocalThatOnlyTheFirstSyncBringsIsThenFittedAndPlays)
{
    juce::MemoryOutputStream project;
    // The project is built by hand rather than saved by the plugin, so the vocal in it has not
    // been fitted yet.
    ProjectState { .key = cMajor, .vocal = "d-major" }.toValueTree().writeToStream (project);

    // The plugin goes before its data folder is deleted, and starts again with nothing on disk
    // that could tell it of the vocal.
    plugin.reset();
    ASSERT_TRUE (dataFolder().deleteRecursively());
    restart();
    plugin->restore (project.getMemoryBlock());
    // The vocal cannot be selected yet, but a save in the meantime must still give back the
    // restored bytes, or the project would lose it.
    EXPECT_EQ (app().getSelected(), nullptr);
    EXPECT_EQ (plugin->save(), project.getMemoryBlock());

    ASSERT_TRUE (plugin->waitForAllKeys());
    EXPECT_TRUE (sings (plugin->processor, 60, middleCHz));
}
} // namespace tavrel::test
