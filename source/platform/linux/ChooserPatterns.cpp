#include "platform/ChooserPatterns.h"

#include "platform/AsciiCase.h"

#include <unistd.h>

namespace tavrel
{
juce::String chooserPatterns (const juce::StringArray& extensions)
{
    // JUCE hands the patterns to zenity or kdialog, whose filters heed case, so each letter names both of its cases.
    juce::StringArray patterns;

    for (const auto& extension : extensions)
    {
        juce::String pattern ("*.");

        for (const auto character : extension)
        {
            const auto upper = ascii::toUpper (character), lower = ascii::toLower (character);
            pattern << (upper == lower
                            ? juce::String::charToString (character)
                            : "[" + juce::String::charToString (lower) + juce::String::charToString (upper) + "]");
        }

        patterns.add (pattern);
    }

    return patterns.joinIntoString (";");
}

namespace
{
bool isOnPath (const juce::StringArray& folders, const char* program)
{
    return std::any_of (
        folders.begin(), folders.end(),
        [program] (const juce::String& folder)
        {
            return juce::File::isAbsolutePath (folder)
                   && ::access (juce::File (folder).getChildFile (program).getFullPathName().toRawUTF8(), X_OK) == 0;
        });
}
} // namespace

bool hasSystemFileChooser()
{
    // JUCE asks "which" for either program, which looks through PATH as this does. Where there is no "which" to ask,
    // JUCE shows its own dialog, whatever else is there.
    const auto folders =
        juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("PATH", {}), ":", {});

    return isOnPath (folders, "which") && (isOnPath (folders, "zenity") || isOnPath (folders, "kdialog"));
}
} // namespace tavrel
