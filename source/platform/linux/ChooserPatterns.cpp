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
bool hasSystemFileChooser()
{
    // JUCE runs "which" for either program, which looks through PATH as this does.
    const auto folders =
        juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("PATH", {}), ":", {});

    for (const auto& folder : folders)
        for (const auto* program : { "zenity", "kdialog" })
            if (juce::File::isAbsolutePath (folder)
                && ::access (juce::File (folder).getChildFile (program).getFullPathName().toRawUTF8(), X_OK) == 0)
                return true;

    return false;
}
} // namespace tavrel
