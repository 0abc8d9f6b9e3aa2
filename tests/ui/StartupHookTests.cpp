/*
 * Starts the plugin with TAVREL_ environment variables set and checks what they do to a project
 * that already has saved settings. openWith() closes the running instance, swaps the variables,
 * makes a new instance, applies the saved state and only then opens the editor. The tests then
 * read the app, the open sheet, the sound or the standard error stream.
 */
#include "platform/Folders.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/Wait.h"
#include "support/linux/Editor.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using Hooks = std::map<std::string, juce::String>;

// SetUp() goes past EditorTest to PluginTest so that the variables can be set before an editor
// opens, and TearDown() clears them so that none reaches a later test.
class StartupHook : public EditorTest
{
protected:
    void SetUp() override { PluginTest::SetUp(); }
    void TearDown() override { setHooks ({}); }

    /** The environment is only safe to change while no instance has threads that may read it. */
    void setHooks (const Hooks& hooks)
    {
        closeEditor();
        plugin.reset();

        // The old names are cleared before the new ones are set, so a hook left out of the next
        // set does not linger, and one that is in both ends with its new value.
        for (const auto& [name, value] : std::exchange (present, hooks))
            setEnvironmentVariable (("TAVREL_" + name).c_str(), {});

        for (const auto& [name, value] : hooks)
            setEnvironmentVariable (("TAVREL_" + name).c_str(), value);
    }

    /** Opens a project that was saved in G major, on the Used tab and at a scale of 1.5. */
    void openWith (const Hooks& hooks)
    {
        setHooks (hooks);
        plugin.emplace();
        app().applyState ({ .key = parseKey ("G"), .uiScale = 1.5f, .list = ListTab::used });
        openEditor();
    }

private:
    Hooks present;
};

TEST_F (StartupHook, ScaleKeyAndTabReplaceWhatWasSavedWhenTheyCanBeRead)
{
    struct Case
    {
        Hooks hooks;
        int width;
        const char* key;
        ListTab tab;
    };

    // Widths are 1120 times the scale: the saved 1.5 gives 1680, and 1.25 gives 1400. The huge
    // number is held to 1.6 (1792), and a word ends at 0.8 (896). The key "none" clears the saved
    // one while "H" leaves it, and a tab written with a capital falls back to all.
    const Case cases[] = {
        { {}, 1680, "G", ListTab::used },
        { { { "SCALE", "1.25" }, { "KEY", "F#m" }, { "TAB", "favourites" } }, 1400, "F#m", ListTab::favourites },
        { { { "SCALE", "1e99" }, { "KEY", "none" }, { "TAB", "downloaded" } }, 1792, "", ListTab::downloaded },
        { { { "SCALE", "big" }, { "KEY", "H" }, { "TAB", "Favourites" } }, 896, "G", ListTab::all },
    };

    for (const auto& expected : cases)
    {
        SCOPED_TRACE (expected.width);
        openWith (expected.hooks);

        EXPECT_EQ (editor().getWidth(), expected.width);
        EXPECT_FLOAT_EQ (app().getState().uiScale, (float) expected.width / 1120.0f);
        EXPECT_EQ (app().getState().key, parseKey (expected.key));
        EXPECT_EQ (app().getState().list, expected.tab);
    }
}

TEST_F (StartupHook, SelectPlayAndSheetWorkOnAFirstStart)
{
    setHooks ({});
    dataFolder().deleteRecursively();
    openWith ({ { "SELECT", "c-major" }, { "PLAY", "1" }, { "SHEET", "spend" } });

    EXPECT_TRUE (waitUntil ([this] { return firstSound (plugin->process()) >= 0; }));
    EXPECT_EQ (app().getState().vocal, "c-major");
    EXPECT_EQ (currentSheet(), ui::SheetName::spend);
}

TEST_F (StartupHook, EachOfTheOthersDoesOnlyItsOwnPart)
{
    openWith ({ { "PLAY", "1" }, { "REVERSE", "1" }, { "SHEET", "Settings" } });
    EXPECT_TRUE (app().getState().settings.reverse);
    EXPECT_EQ (app().getSelected(), nullptr);
    EXPECT_FALSE (currentSheet());

    openWith ({ { "SELECT", "a-minor" }, { "PLAY", "yes" }, { "REVERSE", "yes" } });
    plugin->process();
    EXPECT_EQ (app().getState().vocal, "a-minor");
    EXPECT_FALSE (app().getState().settings.reverse || app().getEngine().isStagePlaying());

    // Semicolons part the paths, and a quotation mark inside a name is taken as it stands.
    const auto one = writeVowel (scratch ("\"One\".wav"));
    const auto two = writeVowel (scratch ("Two.wav"), { .pitchHz = 300.0 });
    openWith ({ { "IMPORT", one.getFullPathName() + ";" + two.getFullPathName() } });
    ASSERT_TRUE (waitUntil ([this] { return ! app().isImporting(); }));
    EXPECT_EQ (app().getLastImport().summary(), "Added 2.");
}

TEST_F (StartupHook, TheScreenshotAndTheTimingsAreReportedOnce)
{
    const auto file = scratch ("shot.png");

    testing::internal::CaptureStderr();
    openWith ({ { "SCREENSHOT", file.getFullPathName() }, { "SCALE", "1" }, { "SELECT", "a-minor" }, { "PLAY", "1" } });
    EXPECT_TRUE (plugin->processUntil ([&] { return file.existsAsFile(); }));
    tick (2);

    // The pattern has to match all that was captured, so a line written twice or in another order
    // fails. At a scale of 1 the picture has twice the editor's 1120 by 600.
    EXPECT_THAT (testing::internal::GetCapturedStderr(),
                 testing::MatchesRegex ("TAVREL_TIMING first_frame_ms=[0-9]+\\.[0-9] \\(catalog 3 vocals\\)\n"
                                        "TAVREL_SCREENSHOT written /.*/shot.png 2240x1200\n"
                                        "TAVREL_TIMING click_to_sound_ms=[0-9]+\\.[0-9]\n"));
    EXPECT_EQ (juce::ImageFileFormat::loadFrom (file).getBounds(), juce::Rectangle (2240, 1200));
}
} // namespace
} // namespace tavrel::test
