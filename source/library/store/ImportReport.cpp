/*
 * Words an import's counts as a short text for the user, leaving out reasons with a count of zero.
 */
#include "library/store/ImportReport.h"

namespace tavrel
{
juce::String ImportReport::summary() const
{
    // The limits are spelled out here as text, so they must change along with the constants in
    // Import.cpp.
    const std::pair<int, const char*> skipped[] = {
        { tooLong, " longer than 30 seconds" },
        { unreadable, " that couldn't be read" },
        { tooBig, " over 200 MB" },
        { wrongType, wrongType == 1 ? " that isn't WAV, AIFF, MP3 or FLAC" : " that aren't WAV, AIFF, MP3 or FLAC" },
        { overLimit, " over the 500 at a time" }
    };

    juce::StringArray reasons;

    for (const auto& [count, reason] : skipped)
        if (count > 0)
            reasons.add (juce::String (count) + reason);

    auto text = added.empty() ? juce::String ("Nothing added.") : "Added " + juce::String (added.size()) + ".";
    const auto last = reasons.size() - 1;

    // Three reasons are joined as " Skipped a, b and c". A single one is both first and last, and
    // the test for first wins.
    for (auto index = 0; index <= last; ++index)
        text << (index == 0 ? " Skipped " : index == last ? " and " : ", ") << reasons[index];

    return reasons.isEmpty() ? text : text + ".";
}
} // namespace tavrel
