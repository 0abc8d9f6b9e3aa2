#include "platform/ChooserPatterns.h"

#include "platform/AsciiCase.h"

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
} // namespace tavrel
