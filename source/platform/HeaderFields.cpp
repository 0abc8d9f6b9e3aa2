/*
 * Gathers header fields in a list in order of arrival, beside a hash map from lower-cased name to
 * place in that list, and turns them into pairs that the lookups scan one by one.
 */
#include "platform/HeaderFields.h"

#include "platform/AsciiCase.h"

#include <map>

namespace tavrel
{
void HeaderFields::add (const juce::String& name, const juce::String& value)
{
    // The size is the place a new field will take; for a known name the map keeps the old place.
    // So "Vary: a" and then "vary: b" leave one field, Vary, holding "a,b".
    if (const auto [found, isNew] = indexOfLowerCase.try_emplace (ascii::toLowerCase (name), fields.size()); ! isNew)
        fields[found->second].second << "," << value;
    else
        fields.emplace_back (name, value);
}

void HeaderFields::clear()
{
    indexOfLowerCase.clear();
    fields.clear();
}

juce::StringPairArray HeaderFields::toPairs() const
{
    // Setting the pairs one by one would compare each name with all the others.
    juce::StringPairArray pairs (false);
    // The map sorts by name, so the order of arrival is lost here.
    pairs.addMap ({ fields.begin(), fields.end() });
    return pairs;
}

namespace
{
int indexOfField (const juce::StringPairArray& fields, const juce::String& name)
{
    const auto& names = fields.getAllKeys();

    for (int i = 0; i < names.size(); ++i)
        if (ascii::equalsIgnoreCase (names[i], name))
            return i;

    return -1;
}
} // namespace

juce::String fieldValue (const juce::StringPairArray& fields, const juce::String& name)
{
    const auto index = indexOfField (fields, name);
    return index < 0 ? juce::String() : fields.getAllValues()[index];
}

bool hasField (const juce::StringPairArray& fields, const juce::String& name)
{
    return indexOfField (fields, name) >= 0;
}

juce::String trimHeaderText (const juce::String& text)
{
    constexpr auto whiteSpace = " \t\r\n";
    return text.trimCharactersAtStart (whiteSpace).trimCharactersAtEnd (whiteSpace);
}
} // namespace tavrel
