/*
 * Translates between style profiles and their names through one table, so both directions always
 * agree.
 */
#include "audio/effects/StyleProfile.h"

#include <algorithm>
#include <array>

namespace tavrel
{
namespace
{
struct Names
{
    StyleProfile profile;
    const char* saved;
    const char* display;
};

// A new profile needs a row here. The saved names are read back from stored states, so changing
// one makes older states unreadable.
constexpr std::array<Names, 5> profileNames { {
    { StyleProfile::soul70, "soul70", "70s Soul" },
    { StyleProfile::soul80, "soul80", "80s Soul" },
    { StyleProfile::gospel, "gospel", "Gospel" },
    { StyleProfile::lofi, "lofi", "Lo-fi" },
    { StyleProfile::prog, "prog", "Prog Rock" },
} };

const Names& namesOf (StyleProfile profile)
{
    const auto found = std::ranges::find (profileNames, profile, &Names::profile);
    // A value without a row gets the first one, so the reference is always valid.
    return found != profileNames.end() ? *found : profileNames.front();
}
} // namespace

juce::String savedName (StyleProfile profile)
{
    return namesOf (profile).saved;
}

juce::String displayName (StyleProfile profile)
{
    return namesOf (profile).display;
}

// The match is exact, including case.
std::optional<StyleProfile> profileFromSavedName (const juce::String& name)
{
    for (const auto& names : profileNames)
        if (name == names.saved)
            return names.profile;

    return std::nullopt;
}
} // namespace tavrel
