#pragma once

#include "library/App.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** Asks the user for recordings and has them imported. What is chosen after it has gone is ignored. */
class RecordingChooser
{
public:
    explicit RecordingChooser (App& appToAddTo);
    ~RecordingChooser();

    /** Opens a menu at the component: files, or a folder. */
    void addYourOwn (juce::Component& attachedTo);

private:
    class OwnDialog;

    void launch (const juce::String& title, int whatToSelect);
    void import (const juce::Array<juce::File>&);

    App& app;
    std::unique_ptr<juce::FileChooser> chooser;
    std::unique_ptr<OwnDialog> ownDialog;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RecordingChooser)
    JUCE_DECLARE_NON_COPYABLE (RecordingChooser)
};
} // namespace tavrel::ui
