#pragma once

#include <juce_core/juce_core.h>

/** Where Tavrel keeps its files. Nothing here creates a folder. */
namespace tavrel
{
/** "Tavrel" in the user's application-data folder, whatever TAVREL_APP_DATA says. */
juce::File userFolder();

/** TAVREL_APP_DATA when it is set, else userFolder(). */
juce::File dataFolder();

juce::File cacheFolder();
juce::File mineFolder();
juce::File defaultRendersFolder();

/** The file that a stored or typed path names: relative to the working folder unless absolute, and none when empty. */
juce::File fileAt (const juce::String& path);
} // namespace tavrel
