#include "platform/ChooserPatterns.h"
#include "support/Components.h"
#include "support/Sound.h"
#include "support/Wait.h"
#include "support/linux/Desktop.h"
#include "support/linux/Editor.h"
#include "support/linux/Locales.h"

#include <fnmatch.h>
#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using testing::UnorderedElementsAre;

/** Field recorders name their takes in capitals. The last two are refused by the import. */
const char* const namesInTheMusicFolder[] = { "TAKE.WAV",  "Hook.AIFF", "Song.Mp3", "Loop.FLAC",
                                              "take.aiff", "notes.txt", "x.AİFF" };

void fillTheMusicFolder()
{
    const auto music = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Music");

    for (const auto* name : namesInTheMusicFolder)
        if (! music.getChildFile (juce::String::fromUTF8 (name)).create())
            throw std::runtime_error ("Cannot fill the music folder");
}

class ChooserTest : public EditorTest
{
protected:
    void chooseAddFiles()
    {
        fillTheMusicFolder();
        window().click (get ("Add your own vocals from your computer"));
        chooseFromMenu ("Add files...");
    }
};

class SystemChooser : public ChooserTest
{
protected:
    static void SetUpTestSuite() { desktop.emplace(); }
    static void TearDownTestSuite() { desktop.reset(); }

    static inline std::optional<Desktop> desktop;
};

TEST_F (SystemChooser, ListsTheRecordingsInAnyCaseAndNothingElse)
{
    chooseAddFiles();
    ASSERT_TRUE (waitUntil ([] { return Desktop::chooserArguments().size() > 0; }));
    Desktop::answerChooser ({});

    const auto arguments = Desktop::chooserArguments();
    const auto filter =
        std::find_if (arguments.begin(), arguments.end(),
                      [] (const juce::String& argument) { return argument.startsWith ("--file-filter="); });
    ASSERT_NE (filter, arguments.end()) << arguments.joinIntoString (" ");

    // As zenity's filter matches: each pattern on its own, with case.
    const auto patterns = juce::StringArray::fromTokens (filter->fromFirstOccurrenceOf ("=", false, false), " ", {});
    std::vector<std::string> listed;

    for (const auto* name : namesInTheMusicFolder)
        if (std::any_of (patterns.begin(), patterns.end(),
                         [&] (const juce::String& pattern) { return fnmatch (pattern.toRawUTF8(), name, 0) == 0; }))
            listed.emplace_back (name);

    EXPECT_THAT (listed, UnorderedElementsAre ("TAKE.WAV", "Hook.AIFF", "Song.Mp3", "Loop.FLAC", "take.aiff"))
        << *filter;
}

class OwnChooser : public ChooserTest
{
protected:
    // Before any instance runs, and the locale first, since it is made with a program on the path.
    static void SetUpTestSuite()
    {
        try
        {
            locale.emplace ("tr_TR.UTF-8");
            desktop.emplace (Desktop::Chooser::none);
        }
        catch (const std::exception& error)
        {
            setUpError = error.what();
        }
    }

    static void TearDownTestSuite()
    {
        desktop.reset();
        locale.reset();
    }

    // A suite that cannot be set up would only skip its tests.
    void SetUp() override
    {
        ASSERT_EQ (setUpError, "");
        ChooserTest::SetUp();
    }

    static inline std::optional<HostLocale> locale;
    static inline std::optional<Desktop> desktop;
    static inline std::string setUpError;
};

/** The names that the open dialog lists, once it has read the folder. */
std::vector<std::string> listedNames (juce::FileBrowserComponent& browser, size_t expected)
{
    auto& list = dynamic_cast<juce::FileListComponent&> (*browser.getDisplayComponent());
    const auto rows = [&] { return list.directoryContentsList.getNumFiles(); };
    std::vector<std::string> names;

    // A folder is read on a thread of JUCE's, and a name too few or too many shows in what is left.
    const auto read = waitUntil ([&] { return (size_t) rows() == expected; }, std::chrono::seconds (5));

    for (auto row = 0; row < rows(); ++row)
    {
        list.selectRow (row);
        names.push_back (list.getSelectedFile (0).getFileName().toStdString());
    }

    if (! read)
        names.emplace_back ("(still reading)");

    return names;
}

/** JUCE's own dialog, once it is open. */
juce::FileBrowserComponent* openDialog()
{
    juce::FileBrowserComponent* browser = nullptr;
    [[maybe_unused]] const auto opened = waitUntil (
        [&]
        {
            auto* modal = juce::Component::getCurrentlyModalComponent();
            browser = modal != nullptr ? find<juce::FileBrowserComponent> (*modal) : nullptr;
            return browser != nullptr;
        });
    return browser;
}

/** Presses a button of the dialog as a user does, and lets it answer. */
void press (juce::FileBrowserComponent& browser, const juce::String& text)
{
    auto* box = browser.findParentComponentOfClass<juce::FileChooserDialogBox>();
    const auto buttons = box != nullptr ? findAll<juce::TextButton> (*box) : std::vector<juce::TextButton*>();
    const auto button = std::find_if (buttons.begin(), buttons.end(),
                                      [&] (const auto* candidate) { return candidate->getButtonText() == text; });

    if (button == buttons.end() || ! (*button)->isEnabled())
        throw std::runtime_error ("The dialog offers no \"" + text.toStdString() + "\"");

    (*button)->getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press);
    deliverMessages();
}

/** The windows of JUCE's own dialog that are on the screen. */
size_t dialogsShown()
{
    size_t shown = 0;

    for (auto index = 0; index < juce::Desktop::getInstance().getNumComponents(); ++index)
        if (auto* window = juce::Desktop::getInstance().getComponent (index);
            window->isVisible() && dynamic_cast<juce::FileChooserDialogBox*> (window) != nullptr)
            ++shown;

    return shown;
}

/** Opens JUCE's own dialog as a user would, checks what it lists once it has read the folder, and cancels it. */
void expectTheOwnDialogToListTheRecordings (const std::function<void()>& chooseAddFiles)
{
    EXPECT_FALSE (hasSystemFileChooser());
    chooseAddFiles();

    auto* browser = openDialog();
    ASSERT_NE (browser, nullptr);
    EXPECT_THAT (listedNames (*browser, 5),
                 UnorderedElementsAre ("TAKE.WAV", "Hook.AIFF", "Song.Mp3", "Loop.FLAC", "take.aiff"));

    press (*browser, "Cancel");
    EXPECT_EQ (dialogsShown(), 0u);
}

TEST_F (OwnChooser, ListsTheRecordingsInAnyCaseAndNothingElseUnderTheLocale)
{
    expectTheOwnDialogToListTheRecordings ([this] { chooseAddFiles(); });
}

TEST_F (OwnChooser, OpenClosesTheDialogAndImportsTheChosenFileOnce)
{
    chooseAddFiles();
    const auto take = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Music/TAKE.WAV");
    writeVowel (take, { .seconds = 0.4, .sampleRate = 22050.0 });

    for (const auto* answer : { "Cancel", "Open" })
    {
        SCOPED_TRACE (answer);

        if (dialogsShown() == 0)
            chooseAddFiles();

        auto* browser = openDialog();
        ASSERT_NE (browser, nullptr);
        listedNames (*browser, 5);
        auto& list = dynamic_cast<juce::FileListComponent&> (*browser->getDisplayComponent());
        list.setSelectedFile (take);

        press (*browser, answer);
        EXPECT_EQ (dialogsShown(), 0u);
        ASSERT_TRUE (waitUntil ([this] { return ! app().isImporting(); }));
    }

    std::vector<juce::String> own;

    for (const auto& vocal : app().getLibrary().getVocals())
        if (vocal.mine)
            own.push_back (vocal.name);

    EXPECT_THAT (own, testing::ElementsAre ("TAKE"));
}

/** Where zenity is found but "which" is not, JUCE takes the system to have no chooser, and shows its own. */
class ChooserWithoutWhich : public ChooserTest
{
protected:
    static void SetUpTestSuite() { desktop.emplace (Desktop::Chooser::withoutWhich); }
    static void TearDownTestSuite() { desktop.reset(); }

    static inline std::optional<Desktop> desktop;
};

TEST_F (ChooserWithoutWhich, JucesOwnDialogListsTheRecordings)
{
    expectTheOwnDialogToListTheRecordings ([this] { chooseAddFiles(); });
}
} // namespace
} // namespace tavrel::test
