#pragma once

#include "library/App.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** Asks the user for recordings and has them imported. What is chosen after it has gone is ignored. */
class RecordingChooser
{
public:
    explicit RecordingChooser (App& appToAddTo) : app (appToAddTo) {}

    /** Opens a menu at the component: files, or a folder. */
    void addYourOwn (juce::Component& attachedTo);

private:
    void launch (const juce::String& title, const juce::String& patterns, int whatToSelect);

    App& app;
    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RecordingChooser)
    JUCE_DECLARE_NON_COPYABLE (RecordingChooser)
};
} // namespace tavrel::ui
