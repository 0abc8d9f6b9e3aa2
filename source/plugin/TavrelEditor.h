#pragma once

#include "plugin/ScreenshotHook.h"
#include "plugin/StartupHooks.h"
#include "ui/MainView.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tavrel
{
class TavrelProcessor;

/** The plug-in's window: the main view, scaled to a size that the user or the host chooses and the project keeps. */
class TavrelEditor final : public juce::AudioProcessorEditor, public juce::FileDragAndDropTarget
{
public:
    explicit TavrelEditor (TavrelProcessor&);
    ~TavrelEditor() override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override { return mainView.keyPressed (key); }
    bool isInterestedInFileDrag (const juce::StringArray& paths) override;
    void filesDropped (const juce::StringArray& paths, int x, int y) override;

private:
    /** Keeps the proportions, and keeps a resize from taking the window off its display. */
    class Constrainer final : public juce::ComponentBoundsConstrainer
    {
    public:
        explicit Constrainer (const TavrelEditor&);

        void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                          const juce::Rectangle<int>& limits, bool top, bool left, bool bottom, bool right) override;

    private:
        const TavrelEditor& editor;
    };

    class Grip final : public juce::Component, public juce::SettableTooltipClient
    {
    public:
        explicit Grip (TavrelEditor&);

        void paint (juce::Graphics&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;

    private:
        TavrelEditor& editor;
        ui::TavrelLookAndFeel lookAndFeel;
        juce::Rectangle<int> startBounds;
    };

    /** Tells the editor when it comes on the screen, inside whatever window the stand-alone or the host made for it. */
    class ScreenWatch final : public juce::ComponentMovementWatcher
    {
    public:
        explicit ScreenWatch (TavrelEditor&);

        using juce::ComponentMovementWatcher::componentMovedOrResized;
        using juce::ComponentMovementWatcher::componentVisibilityChanged;

        void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
        void componentMovedOrResized (bool, bool) override {}
        void componentPeerChanged() override {}
        void componentVisibilityChanged() override;

    private:
        TavrelEditor& editor;
    };

    /** Where the editor stands on the screen, as the system has it, and as large as the screen shows it. */
    juce::Rectangle<int> screenBounds() const;

    /** How many times its own size the screen shows the editor: more than once under a host's content scale. */
    float sizeOnScreen() const;

    /** The largest scale at which the window, from where it is, still fits its display. */
    float displayScaleLimit() const;

    /** The largest scale at which the window fits its display when it stands at the display's corner. */
    float fittingScaleLimit() const;
    bool fitsItsDisplay() const;

    /** The frame of the stand-alone, or a host's window, puts the editor lower and further right than the corner that
        it was sized for. When it comes on the screen, when its frame has been placed, and after its first frame. */
    void fitWhereItStands();

    /** Whether the window stands where it is going to be shown: the window manager may still be placing the frame of
        the stand-alone. */
    bool isPlaced() const;

    /** The stand-alone's frame is ours to place, and its title bar would open under a desktop's top panel. Once, where
        the window manager has put it: a frame inside the work area stays where it is. */
    void bringFrameIntoWorkArea();

    void applyScale (float);

    App& app;
    ui::MainView mainView;
    Constrainer constrainer { *this };
    Grip grip { *this };

    /** Set while the window keeps the smaller size that it opened at to fit its display: the project keeps its own. */
    std::optional<int> fittedWidth;

    /** Until the window has been fitted where it stands for the first time. */
    bool awaitsPlacement = true;
    ScreenWatch screenWatch { *this };

    const double constructedMs = juce::Time::getMillisecondCounterHiRes();
    bool firstFrameReported = false;

    StartupHooks startupHooks { app, mainView };
    ScreenshotHook screenshotHook { *this, mainView, app };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrelEditor)
};
} // namespace tavrel
