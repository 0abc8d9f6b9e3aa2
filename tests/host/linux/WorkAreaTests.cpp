#include "host/BuiltPlugin.h"
#include "support/Wait.h"
#include "support/linux/Panels.h"

namespace tavrel::test
{
namespace
{
using WorkArea = HostTest;

juce::String sizeOf (const juce::Component& editor)
{
    return juce::String (editor.getWidth()) + "x" + juce::String (editor.getHeight());
}

/** An editor of a new instance whose project was saved at this scale, as the host has it before it makes a window. */
std::unique_ptr<juce::AudioProcessorEditor> editorAtScale (juce::AudioPluginInstance& instance, float saved)
{
    restore (instance, hostState (projectAtScale (saved)));
    return std::unique_ptr<juce::AudioProcessorEditor> (instance.createEditorIfNeeded());
}
} // namespace

TEST_F (WorkArea, TheFirstSizeThatTheHostReadsFitsTheWorkAreaAndTheProjectKeepsItsScale)
{
    const auto instance = loadBuiltPlugin();
    ASSERT_NE (instance, nullptr);

    {
        const DesktopPanels laptop ({ 0, 0, 1400, 800 });
        auto editor = editorAtScale (*instance, 1.6f);
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (sizeOf (*editor), "1392x746");

        const HostWindow window (*editor);
        deliverMessages();
        EXPECT_NEAR (projectScale (*instance), 1.6f, 0.001);
        closeEditor (editor);
    }

    auto editor = editorAtScale (*instance, projectScale (*instance));
    EXPECT_EQ (sizeOf (*editor), "1792x960");
    closeEditor (editor);
}

// A window manager may list one area for all its desktops. Reading past the list is an X error, which no handler of
// JUCE's takes inside a host: Xlib's own ends the host.
TEST_F (WorkArea, ADesktopThatTheListLeavesOutTakesTheMonitorAndTheHostGoesOn)
{
    const DesktopPanels oneForAll ({ 0, 0, 1400, 800 }, 3);
    const auto instance = loadBuiltPlugin();
    ASSERT_NE (instance, nullptr);

    auto editor = editorAtScale (*instance, 1.6f);
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (sizeOf (*editor), "1792x960");

    const HostWindow window (*editor, { 40, 40 });
    EXPECT_TRUE (waitUntil ([&] { return editor->isShowing(); }));
    deliverMessages();
    EXPECT_EQ (sizeOf (*editor), "1792x960");
    closeEditor (editor);
}
} // namespace tavrel::test
