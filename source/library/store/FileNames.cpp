#include "library/store/FileNames.h"

namespace tavrel
{
namespace
{
// Linux allows a name 255 bytes, where JUCE counts characters.
constexpr size_t maxStemBytes = 240;
} // namespace

juce::String legalFileStem (const juce::String& text)
{
    const auto legal = juce::File::createLegalFileName (text);
    juce::String stem;
    size_t bytes = 0;

    for (auto position = legal.getCharPointer(); ! position.isEmpty();)
    {
        const auto character = position.getAndAdvance();
        bytes += juce::CharPointer_UTF8::getBytesRequiredFor (character);

        if (character >= ' ' && bytes <= maxStemBytes)
            stem += character;
    }

    return stem;
}

juce::File numberedFile (const juce::File& folder, const juce::String& stem, int number, const juce::String& extension)
{
    // getChildFile would take a name that begins with "~" for a home folder.
    return juce::File::addTrailingSeparator (folder.getFullPathName()) + stem
           + (number > 1 ? " " + juce::String (number) : juce::String()) + extension;
}
} // namespace tavrel
