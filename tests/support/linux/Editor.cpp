/*
 * Opens an editor and closes it in the order that a host keeps, and waits for its sheets and ticks
 * by running the message loop.
 */
#include "support/linux/Editor.h"

#include "support/Wait.h"

namespace tavrel::test
{
// The window is declared after the editor, so it goes first and never shows a deleted component.
OpenEditor::OpenEditor (juce::AudioProcessor& processor, juce::Point<int> topLeft)
    : editor (processor.createEditorIfNeeded()), window (*editor, topLeft)
{
}

void OpenEditor::Closer::operator() (juce::AudioProcessorEditor* toClose) const
{
    // The processor keeps a pointer to its active editor and has to drop it before the editor is
    // deleted.
    toClose->processor.editorBeingDeleted (toClose);
    delete toClose;
}

void EditorTest::SetUp()
{
    PluginTest::SetUp();
    openEditor();
}

void EditorTest::restart (PluginOptions options)
{
    // An editor refers to its processor, so it has to go before the instance does.
    closeEditor();
    PluginTest::restart (options);
    SetUp();
}

std::optional<ui::SheetName> EditorTest::currentSheet()
{
    const auto* sheets = find<ui::Sheets> (editor());
    return sheets != nullptr ? sheets->getCurrentName() : std::nullopt;
}

ui::Sheets::Panel& EditorTest::card()
{
    const auto isAtRest = [this]
    {
        const auto& panel = get<ui::Sheets::Panel>();
        return ! panel.isTransformed() && panel.getAlpha() == 1.0f;
    };

    if (! currentSheet() || ! waitUntil (isAtRest))
        throw std::runtime_error ("No sheet is open");

    return get<ui::Sheets::Panel>();
}

bool EditorTest::waitForNoSheet()
{
    return waitUntil ([this] { return ! isShown<ui::Sheets>(); });
}

void EditorTest::tick (int count)
{
    struct Counter : App::Listener
    {
        void appTick() override { ++ticks; }
        int ticks = 0;
    } counter;

    app().addListener (&counter);
    // A failed expectation does not return, so the local listener is removed after a time-out too.
    EXPECT_TRUE (waitUntil ([&] { return counter.ticks >= count; }));
    app().removeListener (&counter);
}
} // namespace tavrel::test
