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

    /** Read them with fieldValue(), since the pairs' own lookups follow the locale. */
    juce::StringPairArray toPairs() const;

private:
    std::unordered_map<juce::String, size_t> indexOfLowerCase;
    std::vector<std::pair<juce::String, juce::String>> fields;
};

/** The value of the field with this name, the case of ASCII letters aside; empty when there is none. Never by the
    locale, under which "LOCATION" and "Location" can be two names. */
juce::String fieldValue (const juce::StringPairArray& fields, const juce::String& name);

bool hasField (const juce::StringPairArray& fields, const juce::String& name);
} // namespace tavrel
