/*
 * Rounds before it splits minutes from seconds, so that 59.6 reads "1:00" and not "0:60".
 */
#include "library/model/Duration.h"

#include "platform/Values.h"

#include <cmath>

namespace tavrel
{
juce::String minutesSecondsText (double seconds)
{
    const auto whole = std::max (0, toInt (std::round (seconds)));
    return juce::String (whole / 60) + ":" + juce::String (whole % 60).paddedLeft ('0', 2);
}
} // namespace tavrel
