#include "platform/HeaderFields.h"

#include <map>

namespace tavrel
{
void HeaderFields::add (const juce::String& name, const juce::String& value)
{
    if (const auto [found, isNew] = indexOfLowerCase.try_emplace (name.toLowerCase(), fields.size()); ! isNew)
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
    juce::StringPairArray pairs;
    pairs.addMap ({ fields.begin(), fields.end() });
    return pairs;
}
} // namespace tavrel
