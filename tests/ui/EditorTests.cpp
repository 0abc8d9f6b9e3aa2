/*
 * Checks how the plug-in's window takes, limits and saves its size, and what a drop of files does
 * to the library and the card that reports it. The size tests ask for bounds or drag the grip,
 * then compare the result with the scale saved in the app's state, since a size cut to fit a
 * display must leave that scale alone. The fixture has one editor open, so a test closes it before
 * it opens another for the same plug-in. Imports run in the background, so the drop tests wait for
 * them to end before they read the library or the card.
 */
#include "platform/WholeFile.h"
#include "plugin/WindowScale.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/Wait.h"
#include "support/linux/Editor.h"
#include "support/linux/NativeWindow.h"
#include "support/linux/Panels.h"
#include "support/linux/RealPointer.h"
#include "ui/MainView.h"
#include "ui/theme/Text.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using namespace ui;

class Editor : public EditorTest
{
protected:
    juce::String size() { return juce::String (editor().getWidth()) + "x" + juce::String (editor().getHeight()); }

    // The request goes through the editor's constrainer, as a host's does, so what comes back is
    // what the limits make of it.
    juce::String sizeAfterHostAsksFor (int width, int height)
    {
        editor().setBoundsConstrained ({ width, height });
        return size();
    }

    // Short, so that an import is quick, and without a key that an import would find unless its
    // name holds one.
    juce::File recording (const juce::String& name)
    {
        return writeVowel (scratch (name), { .seconds = 0.4, .sampleRate = 22050.0 });
    }

    // An ASSERT returns from this helper alone, so a test goes on after a failed drop. The wait
    // comes before the sheet is read because the card reports a finished import.
    void dropAndAwaitReport (const juce::Array<juce::File>& files)
    {
        ASSERT_TRUE (window().dropFiles ({ editor(), 200, 300 }, files));
        ASSERT_TRUE (waitUntil ([this] { return ! app().isImporting(); }));
        EXPECT_EQ (currentSheet(), SheetName::added);
    }
};

TEST_F (Editor, ResizesInProportionWithinItsLimits)
{
    // At scale 1 the editor is 1120 by 600. A request for 2000 by 1100 stops at 1.6, which is
    // 1792x960, and one for 500 by 300 stops at 0.8. For 1400 by 480 the width asks for 1.25 and
    // the height for 0.8, and the width wins: 600 * 1.25 = 750.
    EXPECT_EQ (size(), "1120x600");
    EXPECT_EQ (sizeAfterHostAsksFor (2000, 1100), "1792x960");
    EXPECT_EQ (sizeAfterHostAsksFor (500, 300), "896x480");
    EXPECT_EQ (sizeAfterHostAsksFor (1400, 480), "1400x750");

    // The grip takes the mean of what the two directions ask for.
    window().drag (get ("Drag to resize"), { -224, 0 });
    // The drag starts from 1400x750. The width asks for (1400 - 224) / 1120 = 1.05 and the unmoved
    // height for 1.25, so the scale becomes 1.15.
    EXPECT_EQ (size(), "1288x690");
    // The scaled view has to cover the editor exactly, with no strip left along an edge by
    // rounding.
    EXPECT_EQ (editor().getLocalArea (&get<MainView>(), get<MainView>().getLocalBounds().toFloat()).toNearestInt(),
               editor().getLocalBounds());

    app().select ("a-minor", false);
    click ("Reverse");
    EXPECT_TRUE (app().getState().settings.reverse);

    // The state is taken before the restart and put back while no editor is open, so the next one
    // has to find its size in the restored state.
    const auto saved = plugin->save();
    restart();
    closeEditor();
    plugin->restore (saved);
    openEditor();
    EXPECT_EQ (size(), "1288x690");
}

TEST_F (Editor, GrowsOnlyAsFarAsItsDisplayAndDoesNotShrinkWhenMoved)
{
    const auto workArea = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;

    closeEditor();
    // The corner is 1400 by 760 from the end of the work area. With a margin of 8 the width allows
    // 1392 / 1120 = 1.243 and the height 752 / 600 = 1.253. The smaller one sets the size,
    // 1392x746.
    openEditor (workArea.getBottomRight().translated (-1400, -760));
    window().drag (get ("Drag to resize"), { 900, 900 });
    EXPECT_EQ (size(), "1392x746");
    EXPECT_EQ (sizeAfterHostAsksFor (1792, 960), "1392x746");

    // Only 300 units are left to the right and below, but asking for the size it already has must
    // not cut it to that space.
    editor().getTopLevelComponent()->setTopLeftPosition (workArea.getBottomRight().translated (-300, -300));
    EXPECT_EQ (sizeAfterHostAsksFor (1392, 746), "1392x746");

    // The corner is left of and above the area, so the limit counts from the area's own corner:
    // (1408 - 8) / 1120 = 1.25. The height of 2000 would allow more.
    EXPECT_FLOAT_EQ (scaleLimit ({ -500, -500 }, { 100, 100, 1408, 2000 }), 1.25f) << "A corner outside the work area";
}

/** Makes the display smaller in the window's units, as a desktop scale does, for as long as it lives. */
class SmallerDisplay
{
public:
    explicit SmallerDisplay (int width)
    {
        // The area is read in the units of the present scale, so this expects that scale to be 1,
        // the value the destructor sets again. An area 2732 wide would get a factor of 2 and read
        // as 1366.
        const auto area = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
        juce::Desktop::getInstance().setGlobalScaleFactor ((float) area.getWidth() / (float) width);
    }

    ~SmallerDisplay() { juce::Desktop::getInstance().setGlobalScaleFactor (1.0f); }

    JUCE_DECLARE_NON_COPYABLE (SmallerDisplay)
};

TEST_F (Editor, OpensWithinASmallerDisplayAndKeepsTheSavedScaleUntilResized)
{
    sizeAfterHostAsksFor (1792, 960);
    closeEditor();

    {
        const SmallerDisplay laptop (1366);
        openEditor();
        // (1366 - 8) / 1120 = 1.2125, and 600 * 1.2125 = 727.5 is rounded to 728.
        EXPECT_EQ (size(), "1358x728");

        // From x = 300 only 1366 - 300 - 8 = 1058 units are free, fewer than the 1358 it has.
        editor().getTopLevelComponent()->setTopLeftPosition (300, 20);
        EXPECT_EQ (sizeAfterHostAsksFor (1358, 728), "1358x728") << "Moved, it keeps the size that fits";
        // 1.6 is 1792 / 1120, the scale asked for before. Fitting the display must not write over
        // it.
        EXPECT_EQ (app().getState().uiScale, 1.6f);
        // Closed while the display is still small, so that no open editor sees the scale go back
        // and the next one starts from the saved scale.
        closeEditor();
    }

    openEditor();
    EXPECT_EQ (size(), "1792x960");

    {
        const SmallerDisplay laptop (1366);
        EXPECT_EQ (sizeAfterHostAsksFor (1792, 960), "1358x728") << "An open window whose display became smaller";

        // This size is below what the display allows, so nothing cuts it and it replaces the 1.6.
        EXPECT_EQ (sizeAfterHostAsksFor (1120, 600), "1120x600");
        EXPECT_EQ (app().getState().uiScale, 1.0f) << "A resize is saved";
        closeEditor();
    }
}

TEST_F (Editor, TakesASizeThatFitsItsDisplayBeforeItIsShown)
{
    sizeAfterHostAsksFor (1792, 960);
    closeEditor();

    {
        const SmallerDisplay laptop (1366);
        // No window holds this editor, so its size must be right as soon as it is made. Being
        // declared after the smaller display, it is destroyed before the scale goes back.
        const std::unique_ptr<juce::AudioProcessorEditor, OpenEditor::Closer> made (
            plugin->processor.createEditorIfNeeded());

        // What a host reads before it makes its window, and what the stand-alone's frame asks of it as it makes one.
        EXPECT_EQ (juce::String (made->getWidth()) + "x" + juce::String (made->getHeight()), "1358x728");
        // Setting the bounds it already has takes the same way as a resize, yet must not save 1358
        // / 1120 in place of 1.6.
        made->setBoundsConstrained (made->getBounds());
        EXPECT_EQ (made->getWidth(), 1358);
        EXPECT_EQ (app().getState().uiScale, 1.6f);
    }

    openEditor();
    EXPECT_EQ (size(), "1792x960");
}

TEST_F (Editor, FitsFromWhereItsWindowPutsItAndKeepsTheSavedScale)
{
    const auto workArea = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    sizeAfterHostAsksFor (1792, 960);
    closeEditor();

    // As a frame or a host's window puts it, where the size that fits from the work area's corner would pass its edges.
    openEditor (workArea.getBottomRight().translated (-1400, -760));
    // 1792 would pass the work area's right edge by 392, so the width is cut to 1400 - 8.
    EXPECT_EQ (size(), "1392x746");
    EXPECT_EQ (app().getState().uiScale, 1.6f);
    closeEditor();

    openEditor();
    EXPECT_EQ (size(), "1792x960");
}

TEST_F (Editor, FitsOnceMoreAfterItsFirstFrameSinceItsWindowMayMoveAsItShows)
{
    const auto workArea = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    sizeAfterHostAsksFor (1792, 960);
    closeEditor();

    // This pointer deletes the editor without telling the processor, which keeps a pointer to its
    // active editor. The end of the test therefore calls editorBeingDeleted before it resets this.
    std::unique_ptr<juce::AudioProcessorEditor> shown (plugin->processor.createEditorIfNeeded());
    juce::Component window;
    window.addAndMakeVisible (*shown);
    window.setBounds (shown->getBounds());
    window.addToDesktop (0);
    window.setVisible (true);
    ASSERT_EQ (shown->getWidth(), 1792) << "It fits at the corner";

    // As a window manager places a window when it first shows it, before the editor has painted a frame.
    window.setTopLeftPosition (workArea.getRight() - 1400, 100);
    // At its new place the editor reaches 392 beyond the work area. No size is asked for after the
    // move, so this comes true only if the editor fits itself again.
    const auto fits = [&] { return shown->getScreenBounds().getRight() <= workArea.getRight() - displayMargin; };
    EXPECT_TRUE (waitUntil (fits, std::chrono::seconds (5))) << shown->getScreenBounds().toString();
    EXPECT_EQ (app().getState().uiScale, 1.6f);

    window.removeChildComponent (shown.get());
    plugin->processor.editorBeingDeleted (shown.get());
    shown.reset();
}

TEST_F (Editor, FitsTheDesktopsWorkAreaAndTheStandAloneBringsItsFrameInsideIt)
{
    sizeAfterHostAsksFor (1792, 960);
    closeEditor();
    const DesktopPanels panels;
    // The whole frame counts, title bar included, and it has to keep the margin at the bottom as
    // well.
    const auto inside = [&]
    {
        const auto frame = editor().getTopLevelComponent()->getScreenBounds();
        return panels.workArea.contains (frame) && frame.getBottom() <= panels.workArea.getBottom() - displayMargin;
    };

    // Inside a host's window, which is not the plug-in's to move.
    openEditor ({ 100, 100 });
    EXPECT_TRUE (inside()) << editor().getTopLevelComponent()->getScreenBounds().toString();
    EXPECT_EQ (app().getState().uiScale, 1.6f);
    closeEditor();

    const auto saved = plugin->save();
    // JUCE gives this type to the processors constructed next, so it is set just before restart
    // makes one and set back just after, or later ones would be stand-alone too.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Standalone);
    restart();
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    ASSERT_EQ (plugin->processor.wrapperType, juce::AudioProcessor::wrapperType_Standalone);
    closeEditor();
    plugin->restore (saved);

    // Where its frame's title bar would be under the top panel.
    openEditor ({ 100, 10 });
    EXPECT_TRUE (inside()) << editor().getTopLevelComponent()->getScreenBounds().toString();
    EXPECT_EQ (app().getState().uiScale, 1.6f);
}

TEST_F (Editor, TheStandAlonesFrameIsBroughtInsideTheWorkAreaOnlyFromWhereItWasPlaced)
{
    const DesktopPanels panels;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Standalone);
    restart();
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    closeEditor();

    struct Case
    {
        const char* what;
        juce::Point<int> asked, expected;
    };

    // The window manager has the frame at the screen's corner until it has placed it where it asked to be.
    const Case cases[] = {
        { "inside the work area", { 100, 50 }, { 100, 50 } },
        { "under the top panel", { 100, 10 }, { 100, 32 } },
    };

    for (const auto& [what, asked, expected] : cases)
    {
        SCOPED_TRACE (what);
        std::unique_ptr<juce::AudioProcessorEditor, OpenEditor::Closer> shown (
            plugin->processor.createEditorIfNeeded());
        juce::Component frame;
        frame.addAndMakeVisible (*shown);
        frame.setBounds (shown->getBounds().withPosition (asked));
        frame.addToDesktop (0);

        // The peer exists once addToDesktop has run, so the native window can be moved without
        // JUCE's knowledge before it is visible.
        const auto handle = frame.getPeer()->getNativeHandle();
        moveBehindJucesBack (handle, {});
        frame.setVisible (true);
        EXPECT_EQ (frame.getScreenPosition().toString(), asked.toString()) << "Moved before it was placed";
        moveBehindJucesBack (handle, asked);

        // In the first case the frame is already where it is expected and the wait ends at once,
        // so the ticks after it give an unwanted move time to show. In the second, y goes from 10
        // to 32 and x stays.
        EXPECT_TRUE (waitUntil ([&] { return frame.getScreenPosition() == expected; }, std::chrono::seconds (5)))
            << frame.getScreenPosition().toString();
        tick (5);
        EXPECT_EQ (frame.getScreenPosition().toString(), expected.toString());
        EXPECT_EQ (shown->getWidth(), 1120);

        frame.removeChildComponent (shown.get());
    }

    EXPECT_EQ (app().getState().uiScale, 1.0f);
}

TEST_F (Editor, OneDroppedRecordingIsSelectedAndPlayed)
{
    // An extension in capitals must count as audio too.
    dropAndAwaitReport ({ recording ("Hook.WAV") });

    EXPECT_EQ (get<StagePanel>().getHeading().title, "Hook");
    EXPECT_EQ (get<DownloadBar>().getState().mode, BarMode::drag);
    EXPECT_EQ (app().getState().list, ListTab::downloaded);
    // Nothing here presses play, so sound in the output means that the drop started it.
    EXPECT_TRUE (waitUntil ([this] { return firstSound (plugin->process()) >= 0; }));
}

/** Where the window last saw a drag that started on the component it listens to. */
struct SeenDrag : juce::MouseListener
{
    void mouseDrag (const juce::MouseEvent& event) override { at = event.getScreenPosition(); }

    juce::Point<int> at;
};

TEST_F (Editor, TheRenderDraggedOutIsNotTakenBackWhileTheDragRuns)
{
    dropAndAwaitReport ({ recording ("Hook.wav") });
    window().pressKey (juce::KeyPress::escapeKey);
    ASSERT_TRUE (waitForNoSheet());
    ASSERT_TRUE (plugin->waitForClip());

    auto& target = dynamic_cast<juce::FileDragAndDropTarget&> (editor());
    const auto exports = [this] { return app().saveFolder().findChildFiles (juce::File::findFiles, false, "*.wav"); };
    const auto bar = get<DownloadBar>().getScreenBounds().getCentre();
    const auto ownRecordings = [this]
    { return std::ranges::count_if (app().getLibrary().getVocals(), [] (const auto& vocal) { return vocal.mine; }); };

    RealPointer hand;
    hand.moveTo (bar);
    hand.press();
    hand.dragTo (bar + juce::Point (30, -20));
    // The render is written when the drag starts. The editor must refuse its path for as long as
    // the drag runs, or a release over the list would import it.
    ASSERT_TRUE (waitUntil ([&] { return exports().size() == 1; }));
    const juce::StringArray dragged (exports()[0].getFullPathName());
    EXPECT_FALSE (target.isInterestedInFileDrag (dragged));

    // Released over the list, where a drop of files adds them. The window must have seen the pointer get there first:
    // a release that overtakes the drag's last moves leaves the system's drag without its end.
    const auto list = get<VocalList>().getScreenBounds().getCentre();
    // JUCE sends drag events to the component where the press began, so the bar still hears of the
    // pointer when it is over the list.
    SeenDrag seen;
    get<DownloadBar>().addMouseListener (&seen, false);
    hand.dragTo (list);
    ASSERT_TRUE (waitUntil ([&] { return seen.at == list; }));
    get<DownloadBar>().removeMouseListener (&seen);
    deliverMessages();
    hand.release();
    // Interest in the file coming back is the sign that the drag is over. Before that, the absence
    // of an import or a card would prove nothing.
    ASSERT_TRUE (waitUntil ([&] { return target.isInterestedInFileDrag (dragged); })) << "The drag did not end";
    deliverMessages();
    EXPECT_FALSE (app().isImporting() || currentSheet());
    EXPECT_EQ (ownRecordings(), 1) << "The render was added";

    // Dropped later, on purpose, it is added.
    dropAndAwaitReport ({ exports()[0] });
    EXPECT_EQ (ownRecordings(), 2);
}

TEST_F (Editor, ADropNeedsSomeAudioAndReportsTheRest)
{
    const auto notes = scratch ("notes.txt");
    const auto broken = scratch ("broken.flac");
    ASSERT_TRUE (writeWholeFile (notes, "words") && writeWholeFile (broken, "words"));

    // A text file and a folder are refused at the drop itself, whereas broken.flac below is let in
    // and fails only when it is read.
    EXPECT_FALSE (window().dropFiles (editor(), { notes, notes.getParentDirectory() }));

    dropAndAwaitReport ({ broken });
    // Nothing was added, so the list does not switch to the downloaded ones as it does after a
    // good drop.
    EXPECT_EQ (app().getState().list, ListTab::all);

    // One file of a wrong type and two recordings. The first recording goes to the stage, but
    // unlike a single one it is not played.
    dropAndAwaitReport ({ notes, recording ("One.wav"), writeVowel (scratch ("Two.wav"), { .pitchHz = 300.0 }) });
    EXPECT_EQ (app().getLastImport().wrongType, 1);
    EXPECT_EQ (get<StagePanel>().getHeading().title, "One");

    plugin->process();
    EXPECT_FALSE (app().getEngine().isStagePlaying());
}

TEST_F (Editor, TheAddedCardGivesTheReasonsUnderItsTitleInFull)
{
    const auto notes = scratch ("notes.txt");
    const auto broken = scratch ("broken.flac");
    ASSERT_TRUE (writeWholeFile (notes, "words") && writeWholeFile (broken, "words"));
    // One second over the 30 that a recording may last.
    const auto tooLong = writeVowel (scratch ("Long.wav"), { .seconds = 31.0, .sampleRate = 8000.0 });

    const auto subtitleFits = [this]
    {
        // The column is what the card leaves between its two margins, and each line must fit it at
        // full size.
        const auto column = (float) card().getWidth() - 2.0f * Sheets::Panel::margin;
        return std::ranges::all_of (card().getSubtitle(), [column] (const auto& line)
                                    { return textWidth (uiFont (14.0f, Weight::medium), line) <= column; });
    };

    dropAndAwaitReport ({ tooLong, broken, notes });
    EXPECT_EQ (card().getSubtitle().joinIntoString ("|"),
               "Skipped 1 longer than 30 seconds, 1 that couldn't be read and 1 that isn't WAV, AIFF, MP3 or FLAC.");
    EXPECT_TRUE (subtitleFits());

    // A folder of more files than one import takes gives a fourth reason, which needs a second line.
    const auto many = scratch ("Many");
    // With tooLong these make 502 files of an audio type. Of the 500 that are taken 1 is too long
    // and 499 can't be read, and 2 are over. The text file is counted apart, by its type.
    for (int index = 0; index < 501; ++index)
        ASSERT_TRUE (writeWholeFile (many.getChildFile ("Take " + juce::String (index) + ".wav"), "words"));

    app().importInBackground ({ tooLong, many, notes });
    // The earlier import's card and counts are still there, so a count over the limit shows that
    // this import has reported.
    ASSERT_TRUE (waitUntil ([this] { return ! app().isImporting() && app().getLastImport().overLimit > 0; }));
    EXPECT_EQ (card().getSubtitle().size(), 2);
    EXPECT_EQ (card().getSubtitle().joinIntoString (" "), "Skipped 1 longer than 30 seconds, 499 that couldn't be "
                                                          "read, 1 that isn't WAV, AIFF, MP3 or FLAC and 2 over the "
                                                          "500 at a time.");
    EXPECT_TRUE (subtitleFits());

    dropAndAwaitReport ({ recording ("One.wav") });
    EXPECT_EQ (card().getSubtitle().joinIntoString ("|"), "No keys found. Set them below, or leave them.");

    const auto empty = scratch ("Empty");
    ASSERT_TRUE (empty.createDirectory());
    app().importInBackground ({ empty });
    // The title tells this report from the one before it, which had a recording.
    ASSERT_TRUE (waitUntil ([this] { return ! app().isImporting() && card().getTitleText() == "Nothing added"; }));
    EXPECT_EQ (card().getSubtitle().joinIntoString ("|"), "There was no audio in what you added.");
}

TEST_F (Editor, ATooltipStaysInsideTheWindowAndScalesWithIt)
{
    sizeAfterHostAsksFor (1792, 960);
    window().hover (get ("Drag to resize"));
    ASSERT_TRUE (waitUntil ([this] { return isShown<juce::TooltipWindow>(); }));

    auto& tip = get<juce::TooltipWindow>();
    // Measured in the editor's coordinates, where the scale shows: 44 * 1.6 = 70.4.
    const auto area = editor().getLocalArea (&tip, tip.getLocalBounds().toFloat());

    EXPECT_TRUE (editor().getLocalBounds().toFloat().expanded (0.01f).contains (area));
    EXPECT_NEAR (area.getHeight(), 44.0f * 1.6f, 0.01f);
    // A tip painted as an opaque box would fill its corner.
    EXPECT_TRUE (tip.createComponentSnapshot (tip.getLocalBounds()).getPixelAt (0, 0).isTransparent());
}

TEST_F (Editor, EditorsOfTwoInstancesComeAndGoWithJobsInFlight)
{
    closeEditor();
    // One preview stops in the middle of its body, which keeps a job running while editors close
    // around it.
    service.addFault (standin::paths::previewAudio, { .delivery = standin::Fault::Delivery::stallInBody, .times = 1 });

    Plugin second;
    ASSERT_TRUE (second.waitForSync());
    app().setUiScale (0.8f);
    second.app.setUiScale (1.25f);

    const auto windowsBefore = juce::ComponentPeer::getNumPeers();
    // Counted with both plug-ins alive and no editor open, so a job or view that kept its hold on
    // the pool would leave the count higher at the end.
    const auto poolUsersBefore = Tasks::shared().use_count();

    for (int round = 0; round < 6; ++round)
    {
        // Both editors close at the end of each round, the second one first, with a sign-in card
        // open and an import just begun.
        OpenEditor one (plugin->processor);
        OpenEditor other (second.processor, { 400, 400 });
        EXPECT_EQ (one.editor->getWidth(), 896);
        EXPECT_EQ (other.editor->getWidth(), 1400);

        app().select (round % 2 == 0 ? "c-major" : "d-major", true);
        test::get<MainView> (*one.editor).showSheet (SheetName::signIn, {});
        other.window.dropFiles (*other.editor, { recording ("Take " + juce::String (round) + ".wav") });
    }

    // Released before the waits, so that the held preview can't keep them from ending.
    service.releaseStalls();
    EXPECT_TRUE (plugin->waitForClip());
    EXPECT_TRUE (waitUntil ([&] { return ! second.app.isImporting(); }));

    EXPECT_EQ (account().getState(), Account::State::signedOut) << "A sign-in outlived its window";
    EXPECT_EQ (app().getState().uiScale, 0.8f);
    EXPECT_EQ (second.app.getState().uiScale, 1.25f);
    EXPECT_EQ (juce::ComponentPeer::getNumPeers(), windowsBefore);
    EXPECT_EQ (Tasks::shared().use_count(), poolUsersBefore);
}
} // namespace
} // namespace tavrel::test
