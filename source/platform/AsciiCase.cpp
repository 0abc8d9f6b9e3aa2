/*
 * Compares, converts and trims text by fixed character rules, so that results do not hang on the
 * host's locale. Comparisons walk both strings one code point at a time through toUpper and rely
 * on the terminating zero to end the walk. Conversion works on the UTF-8 bytes instead, and
 * trimming takes the test for a space as a parameter.
 */
#include "platform/AsciiCase.h"

#include <string>

namespace tavrel::ascii
{
namespace
{
template <typename Change>
juce::String changed (const juce::String& text, Change change)
{
    // A copy of a juce::String shares its bytes, so they are changed in a buffer of their own. Only bytes below 0x80
    // change, and no byte of a longer UTF-8 sequence is one of them.
    std::string bytes (text.toRawUTF8(), text.getNumBytesAsUTF8());

    for (auto& byte : bytes)
        if (static_cast<unsigned char> (byte) < 0x80)
            byte = static_cast<char> (change (static_cast<juce::juce_wchar> (byte)));

    return juce::String::fromUTF8 (bytes.data(), static_cast<int> (bytes.size()));
}

// The test has to be false for the character 0, as that alone stops the first loop at the end of
// an all-space text.
template <typename Counts>
juce::String trimmed (const juce::String& text, Counts counts)
{
    auto start = text.getCharPointer();

    while (counts (*start))
        ++start;

    auto end = start.findTerminatingNull();

    // The pointer steps back inside the condition, but end follows only when the character there
    // was a space. For "a b " it moves once, to just after the "b".
    for (auto before = end; before != start && counts (*--before);)
        end = before;

    // Text with nothing to trim is returned as it is, sharing its bytes instead of copying them.
    return start == text.getCharPointer() && end.isEmpty() ? text : juce::String (start, end);
}
} // namespace

juce::String toLowerCase (const juce::String& text)
{
    return changed (text, toLower);
}

juce::String toUpperCase (const juce::String& text)
{
    return changed (text, toUpper);
}

int compareIgnoreCase (const juce::String& first, const juce::String& second)
{
    for (auto a = first.getCharPointer(), b = second.getCharPointer();;)
    {
        // At the end of a string this reads 0, which sorts before any character: "ab" against
        // "abc" compares 0 with "C" and gives -1.
        const auto x = toUpper (a.getAndAdvance()), y = toUpper (b.getAndAdvance());

        if (x != y)
            return x < y ? -1 : 1;

        if (x == 0)
            return 0;
    }
}

bool equalsIgnoreCase (const juce::String& first, const juce::String& second)
{
    // Changing ASCII case keeps the byte count, so texts of different length can be told apart
    // without a walk.
    return first.getNumBytesAsUTF8() == second.getNumBytesAsUTF8() && compareIgnoreCase (first, second) == 0;
}

bool startsWithIgnoreCase (const juce::String& text, const juce::String& start)
{
    for (auto a = text.getCharPointer(), b = start.getCharPointer();;)
    {
        const auto y = toUpper (b.getAndAdvance());

        // Tested before the text is read, so an empty start matches any text. A text that ends too
        // soon yields 0, which differs, and the walk stops there.
        if (y == 0)
            return true;

        if (toUpper (a.getAndAdvance()) != y)
            return false;
    }
}

bool hasFileExtension (const juce::File& file, const juce::String& extensions)
{
    const auto name = file.getFileName();
    const auto dot = name.lastIndexOfChar ('.');
    // Only what follows the last dot counts: "take.v2.WAV" has the extension "WAV".
    const auto own = dot < 0 ? juce::String() : name.substring (dot + 1);

    juce::StringArray wanted;
    wanted.addTokens (extensions, ";", {});

    for (const auto& extension : wanted)
    {
        const auto bare = extension.trim().trimCharactersAtStart (".");

        // An entry that is empty without its dots matches just the names that hold no dot.
        if (bare.isEmpty() ? own.isEmpty() && dot < 0 : dot >= 0 && equalsIgnoreCase (own, bare))
            return true;
    }

    return false;
}

bool isSpace (juce::juce_wchar character)
{
    // U+2007 is cut out of its range because it is a no-break space.
    return isAsciiSpace (character) || character == 0x1680
           || (character >= 0x2000 && character <= 0x200a && character != 0x2007) || character == 0x2028
           || character == 0x2029 || character == 0x205f || character == 0x3000;
}

juce::String trimSpaces (const juce::String& text)
{
    return trimmed (text, isSpace);
}
} // namespace tavrel::ascii
