#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** The patterns that make the system's file chooser, as juce::FileChooser opens it, list the files with these
    extensions whatever the case of their names, and no others. The extensions are ASCII, without their dots. */
juce::String chooserPatterns (const juce::StringArray& extensions);

/** Whether juce::FileChooser opens the system's chooser, rather than JUCE's own. Asked without the child process in
    which JUCE asks, since that would hold up the message thread. */
bool hasSystemFileChooser();
} // namespace tavrel
