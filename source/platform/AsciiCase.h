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

constexpr bool isLetter (juce::juce_wchar character)
{
    return toUpper (character) != toLower (character);
}

juce::String toLowerCase (const juce::String&);
juce::String toUpperCase (const juce::String&);

bool equalsIgnoreCase (const juce::String&, const juce::String&);

/** Orders as juce::String::compareIgnoreCase does under the "C" locale: by code point, ASCII letters as capitals. */
int compareIgnoreCase (const juce::String&, const juce::String&);

bool startsWithIgnoreCase (const juce::String& text, const juce::String& start);

/** As juce::File::hasFileExtension: one or more extensions, with or without their dots, apart by ';'. */
bool hasFileExtension (const juce::File&, const juce::String& extensions);

/* juce::String::trim asks the C library which characters are spaces, so beyond ASCII the answer follows the locale:
   under "C" the wide space of an input method is none, and under any UTF-8 locale it is one. */

/** Space, tab, line feed, vertical tab, form feed and carriage return: the white space of the "C" locale. */
constexpr bool isAsciiSpace (juce::juce_wchar character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

/** The ASCII white space and the spaces that every UTF-8 locale has beyond it: U+1680, U+2000 to U+2006, U+2008 to
    U+200A, the line and paragraph separators, U+205F and the ideographic space U+3000 that input methods type. The
    no-break spaces are none, there as here. */
bool isSpace (juce::juce_wchar);

/** The text without any space of isSpace at either end: for what the user types or names. */
juce::String trimSpaces (const juce::String&);
} // namespace tavrel::ascii
