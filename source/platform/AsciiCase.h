#pragma once

#include <juce_core/juce_core.h>

/** Case that changes for the ASCII letters alone, whatever locale the host has set: text that the program reads, such
    as key names, file names and header names, means the same under every one. Any other character is compared as it
    stands, so "ı" and "I" differ. */
namespace tavrel::ascii
{
/** The capital of an ASCII letter, and any other character as it is. */
constexpr juce::juce_wchar toUpper (juce::juce_wchar character)
{
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

constexpr juce::juce_wchar toLower (juce::juce_wchar character)
{
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

juce::String toLowerCase (const juce::String&);
juce::String toUpperCase (const juce::String&);

bool equalsIgnoreCase (const juce::String&, const juce::String&);

/** Orders as juce::String::compareIgnoreCase does under the "C" locale: by code point, ASCII letters as capitals. */
int compareIgnoreCase (const juce::String&, const juce::String&);

bool startsWithIgnoreCase (const juce::String& text, const juce::String& start);

/** As juce::File::hasFileExtension: one or more extensions, with or without their dots, apart by ';'. */
bool hasFileExtension (const juce::File&, const juce::String& extensions);
} // namespace tavrel::ascii
