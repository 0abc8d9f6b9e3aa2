#pragma once

#include "support/Window.h"
#include "support/linux/Plugin.h"
#include "ui/sheets/Panel.h"

namespace tavrel::test
{
/** An instance's editor, opened in a window and closed as a host would. It needs a display. */
class OpenEditor
{
public:
    explicit OpenEditor (juce::AudioProcessor&, juce::Point<int> topLeft = {});

    struct Closer
    {
        void operator() (juce::AudioProcessorEditor*) const;
    };

    const std::unique_ptr<juce::AudioProcessorEditor, Closer> editor;
    Window window;
};

/** PluginTest with the editor open at the saved scale. */
class EditorTest : public PluginTest
{
protected:
    void SetUp() override;

    void openEditor (juce::Point<int> topLeft = {}) { open.emplace (plugin->processor, topLeft); }
    void closeEditor() { open.reset(); }

    /** Replaces the instance by a new one on the same data folder, and opens its editor once it has synced. */
    void restart (PluginOptions = {});

    juce::AudioProcessorEditor& editor() { return *open->editor; }
    Window& window() { return open->window; }

    /** By accessible title (which for a key or a link is its label) or by tooltip: see Components.h. */
    template <typename Type = juce::Component>
    Type& get (const juce::String& text = {})
    {
        return test::get<Type> (editor(), text);
    }

    template <typename Type = juce::Component>
    bool isShown (const juce::String& text = {})
    {
        return test::find<Type> (editor(), text) != nullptr;
    }

    void click (const juce::String& text) { window().click (get (text)); }

    /** None while no sheet is open, also while the last one fades out. */
    std::optional<ui::SheetName> currentSheet();

    /** Waits until the open sheet's card has come to rest. Fails the test when no sheet is open. */
    ui::Sheets::Panel& card();

    /** Waits until a closing sheet has faded out and no longer takes the clicks. */
    [[nodiscard]] bool waitForNoSheet();

    /** Runs the message loop for that many of App's ticks. */
    void tick (int count = 1);

private:
    std::optional<OpenEditor> open;
};
} // namespace tavrel::test
