#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace tavrel
{
/** Text in one fixed upper case, whatever the locale that the host has set, so that a search that ignores case is a
    plain search for bytes, and an order that ignores case is the order of the bytes. Latin, Greek, Cyrillic and
    Armenian letters take their simple Unicode capitals, dotted and dotless i both take I, and ß takes ẞ; every other
    character stays as it is. UTF-8. */
std::string foldCase (const juce::String&);

void appendFoldedCase (std::string& folded, const juce::String&);
} // namespace tavrel
