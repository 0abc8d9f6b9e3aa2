#pragma once

#include <juce_core/juce_core.h>

#include <unordered_map>

namespace tavrel
{
/** A reply's header fields, gathered as they arrive. A name that comes again, in any case, keeps its first spelling
    and gains the new value after a comma. Each field takes the same time however many came before it. */
class HeaderFields
{
public:
    void add (const juce::String& name, const juce::String& value);
    void clear();

    /** Keyed as received, since the names are already gathered by the case of ASCII letters, and the pairs' own
        lookups would follow the locale. Read them with fieldValue(). */
    juce::StringPairArray toPairs() const;

private:
    std::unordered_map<juce::String, size_t> indexOfLowerCase;
    std::vector<std::pair<juce::String, juce::String>> fields;
};

/** The value of the field with this name, the case of ASCII letters aside; empty when there is none. Never by the
    locale, under which "LOCATION" and "Location" can be two names. */
juce::String fieldValue (const juce::StringPairArray& fields, const juce::String& name);

bool hasField (const juce::StringPairArray& fields, const juce::String& name);

/** Without the spaces, tabs and line ends around it, which are all the white space that HTTP puts there. A wider space
    is part of the text, whatever the locale would call it. */
juce::String trimHeaderText (const juce::String&);
} // namespace tavrel
