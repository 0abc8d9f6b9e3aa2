/*
 * Loads the built plug-in with a data folder and a recording whose paths hold spaces and letters
 * beyond ASCII, then follows the recording from import to sound. Both paths reach the plug-in
 * through environment variables, set before it is loaded. The test learns the outcome from
 * catalog.json on disk: findOwnRecording reads it afresh at each call, first as the condition of a
 * wait, then for the entry whose id selects the recording in a project.
 */
#include "host/BuiltPlugin.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/Wait.h"

namespace tavrel::test
{
namespace
{
using Paths = HostTest;

/** The imported recording that the catalogue file lists, if any. */
juce::var findOwnRecording()
{
    // A file that is missing or does not parse gives a void var, whose "vocals" has no array, so
    // the caller gets a void var and can ask again.
    const auto catalogue = juce::JSON::parse (pluginDataFolder().getChildFile ("catalog.json"));

    if (const auto* vocals = catalogue["vocals"].getArray())
        for (const auto& vocal : *vocals)
            if (vocal["source"] == "mine")
                return vocal;

    return {};
}
} // namespace

TEST_F (Paths, ADataFolderAndARecordingWithSpacesAndLettersBeyondAsciiWork)
{
    const auto dataFolder = scratch (utf8 ("Séances de travail/Dåtä Ωδή Tavrel"));
    setEnvironmentVariable ("TAVREL_APP_DATA", dataFolder.getFullPathName());

    const auto recording = writeVowel (scratch (utf8 ("Mes prises/Voix d’été Ω take.wav")),
                                       { .pitchHz = middleCHz, .seconds = 1.0, .sampleRate = 44100.0 });
    setEnvironmentVariable ("TAVREL_IMPORT", recording.getFullPathName());

    const auto instance = loadBuiltPlugin();
    ASSERT_NE (instance, nullptr);

    {
        // The window takes the recording in as if it had been dropped there.
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        const HostWindow window (*editor);
        // The import ends some time after the window opens, hence the polling; a void var is not
        // an object, so the wait goes on until the entry is there.
        ASSERT_TRUE (waitUntil ([] { return findOwnRecording().isObject(); }));
        closeEditor (editor);
    }

    EXPECT_EQ (pluginDataFolder(), dataFolder);
    const auto own = findOwnRecording();
    const juce::File copy (own["local_path"].toString());
    // The copy lies one folder below the data folder, so two steps up from the file lead back to
    // it.
    EXPECT_EQ (copy.getParentDirectory().getParentDirectory(), dataFolder);
    EXPECT_EQ (copy.getFileName(), recording.getFileName());
    EXPECT_EQ (copy.getSize(), recording.getSize());
    EXPECT_EQ (own["name"].toString(), recording.getFileNameWithoutExtension());

    restore (*instance, hostState (projectSelecting (own["id"].toString())));
    const auto heard = playUntilHeard (*instance, 60);
    // Checks for audible sound and leaves the pitch open.
    EXPECT_GT (levelDb (heard), -50.0);
    EXPECT_TRUE (allFinite (heard));

    restore (*instance, hostState (projectSelecting ("d-major")));
    EXPECT_TRUE (singsNote (playUntilHeard (*instance, 60), 60, instance->getSampleRate()));
    EXPECT_TRUE (dataFolder.getChildFile ("catalog.json").existsAsFile());
}
} // namespace tavrel::test
