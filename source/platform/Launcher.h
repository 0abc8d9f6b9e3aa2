#pragma once

#include <juce_core/juce_core.h>

/** The only way to hand something to the desktop. JUCE's own calls go through a shell on Linux, and on every system
    they start an "address" that names a program. */
namespace tavrel
{
/** Opens an http or https address in the default browser, and ignores anything else. */
void openInBrowser (const juce::String& address);

/** Shows a file or a folder in the file manager. A file is never opened or run. */
void showInFileManager (const juce::File&);
} // namespace tavrel
