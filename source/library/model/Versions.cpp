#include "library/model/Versions.h"

namespace tavrel
{
namespace
{
juce::StringArray partsOf (const juce::String& version)
{
    return juce::StringArray::fromTokens (version.trim(), ".", "");
}

/** Digits without leading zeros, which compare as numbers of any size: by length first, then as text. */
std::pair<int, juce::String> valueOf (const juce::String& part)
{
    const auto digits = part.initialSectionContainingOnly ("0123456789").trimCharactersAtStart ("0");
    return { digits.length(), digits };
}
} // namespace

int compareVersions (const juce::String& a, const juce::String& b)
{
    const auto partsOfA = partsOf (a);
    const auto partsOfB = partsOf (b);

    for (auto index = 0; index < std::max (partsOfA.size(), partsOfB.size()); ++index)
    {
        const auto left = valueOf (partsOfA[index]);
        const auto right = valueOf (partsOfB[index]);

        if (left != right)
            return left < right ? -1 : 1;
    }

    return 0;
}
} // namespace tavrel
