/*
 * Checks the plug-in's editor inside a host's window. One test opens, resizes and closes it while
 * AudioThread plays the same instance, and calls playOn after each step to be sure that more audio
 * has run meanwhile. The other places the window where the editor overruns the screen and waits
 * for it to shrink. Both restore a project first and read the scale back through projectScale,
 * since the size on screen and the saved scale must be told apart.
 */
#include "host/BuiltPlugin.h"
#include "support/Sound.h"
#include "support/Wait.h"

#include <thread>

namespace tavrel::test
{
namespace
{
using Editor = HostTest;

/** The host's audio callback on a thread of its own, playing a note in every stretch. */
class AudioThread
{
public:
    // The thread starts playing at once, so the instance must be prepared already and must outlive
    // this object.
    explicit AudioThread (juce::AudioPluginInstance& instance)
        : thread (
            [&instance, this] (std::stop_token stop)
            {
                Player player (instance);
                player.blockSizes = varyingBlocks();

                // The jthread's destructor asks for the stop and then joins. The request is seen
                // only between stretches, so closing may wait for one stretch to finish.
                while (! stop.stop_requested())
                {
                    // The note ends at frame 3000, which leaves 1096 frames before the next
                    // stretch strikes it again.
                    const auto sound = player.play (4096, { noteOn (0, 60), noteOff (3000, 60) });
                    finite = finite && allFinite (sound);
                    // Only this thread writes the value, so loading and storing it separately
                    // loses nothing.
                    loudest = std::max (loudest.load(), levelDb (sound));
                    ++stretches;
                }
            })
    {
    }

    /** Until the audio thread has played that many more stretches. */
    [[nodiscard]] bool playOn (int count = 20)
    {
        // Counted from now, so stretches already played do not help: after 50, playOn() waits for
        // 70.
        const auto target = stretches + count;
        return waitUntil ([&] { return stretches >= target; });
    }

    std::atomic<int> stretches { 0 };
    std::atomic<bool> finite { true };
    std::atomic<double> loudest { -200.0 };

private:
    // Must stay the last member: it starts after the atomics that it writes have been initialised,
    // and it is joined before they are destroyed.
    std::jthread thread;
};

} // namespace

TEST_F (Editor, OpensResizesAndClosesWhileAudioRuns)
{
    const auto instance = loadBuiltPlugin();
    ASSERT_NE (instance, nullptr);
    restore (*instance, hostState (projectSelecting ("d-major")));
    // Finished before AudioThread starts, because both drive the same instance, which must be
    // processed from one thread at a time.
    ASSERT_TRUE (singsNote (playUntilHeard (*instance, 60), 60, instance->getSampleRate()));

    AudioThread audio (*instance);
    ASSERT_TRUE (audio.playOn());

    // The second time it opens at the size that the first time left, which the project keeps.
    juce::Rectangle<int> natural;

    // The first pass opens at the natural size and leaves 1.25; the second opens at 1.25 times the
    // natural width and goes back to 1.0. Both sizes are reckoned from the natural one, not from
    // the current one.
    for (const auto scale : { 1.25f, 1.0f })
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);

        if (natural.isEmpty())
            natural = editor->getLocalBounds();
        else
            EXPECT_EQ (editor->getWidth(), juce::roundToInt ((float) natural.getWidth() * 1.25f));

        const HostWindow window (*editor);
        ASSERT_TRUE (audio.playOn());

        editor->setSize (juce::roundToInt ((float) natural.getWidth() * scale),
                         juce::roundToInt ((float) natural.getHeight() * scale));
        ASSERT_TRUE (audio.playOn());
        EXPECT_EQ (window.getWidth(), editor->getWidth());
        EXPECT_NEAR (projectScale (*instance), scale, 0.01);

        // The editor goes while its window still stands, which HostWindow allows for.
        closeEditor (editor);
        ASSERT_TRUE (audio.playOn());
    }

    EXPECT_TRUE (audio.finite);
    EXPECT_GT (audio.loudest, -50.0);
}

TEST_F (Editor, FitsFromWhereTheHostsWindowPutsItAtTheHostsScaleAndKeepsTheSavedScale)
{
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;

    struct Case
    {
        const char* what;
        float saved, hostScale;
        juce::Point<int> hostWindow;
    };

    // At the host's scale of 1.75, not even the smallest size fits from there: it comes down to that.
    const Case cases[] = {
        { "past the right edge of the size that fits from the corner", 1.6f, 1.0f, { screen.getRight() - 1492, 100 } },
        { "at a host's scale of 1.5", 1.0f, 1.5f, { 340, 100 } },
        { "at a host's scale of 1.75, near the edge", 1.0f, 1.75f, { 899, 100 } },
    };

    for (const auto& [what, saved, hostScale, hostWindow] : cases)
    {
        SCOPED_TRACE (what);
        const auto instance = loadBuiltPlugin();
        ASSERT_NE (instance, nullptr);
        restore (*instance, hostState (projectAtScale (saved)));

        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        // Comes before the bounds are read, so that they already include the host's scale.
        editor->setScaleFactor (hostScale);

        const auto opened = editor->getBounds();
        // Makes sure that the case needs fitting at all: an editor that fitted from the start
        // would prove nothing.
        ASSERT_GT (hostWindow.x + opened.getWidth(), screen.getRight());
        const HostWindow window (*editor, hostWindow);

        // At a host's scale of 1.5 this is 1344, and at 1.75 it is 1568, which from x = 899
        // reaches to 2467.
        const auto smallest = juce::roundToInt (896.0f * hostScale);
        const auto fits = [&]
        {
            const auto onScreen = editor->getScreenBounds();
            return (onScreen.getRight() < screen.getRight() && onScreen.getBottom() < screen.getBottom())
                   || onScreen.getWidth() <= smallest;
        };

        EXPECT_TRUE (waitUntil (fits, std::chrono::seconds (20))) << editor->getScreenBounds().toString();
        // Messages still waiting could change the size again, so the fit is checked once more
        // after them.
        deliverMessages();
        EXPECT_TRUE (fits()) << editor->getScreenBounds().toString();
        EXPECT_LT (editor->getWidth(), opened.getWidth());
        // Shrinking to the screen must not leak into the project, or the song would reopen smaller
        // on a larger screen.
        EXPECT_NEAR (projectScale (*instance), saved, 0.001);

        closeEditor (editor);
    }
}
} // namespace tavrel::test
