#include "platform/ChooserPatterns.h"

namespace tavrel
{
juce::String chooserPatterns (const juce::StringArray& extensions)
{
    // The system's dialog ignores case itself.
    juce::StringArray patterns;

    for (const auto& extension : extensions)
        patterns.add ("*." + extension);

    return patterns.joinIntoString (";");
}
bool hasSystemFileChooser()
{
    return true;
}
} // namespace tavrel
