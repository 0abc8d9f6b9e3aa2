/*
 * Hashes a text with fixed decimals, so values that differ only beyond them hash alike.
 */
#include "audio/render/RenderSettings.h"

namespace tavrel
{
int RenderSettings::hashCode() const
{
    using juce::String;

    juce::StringArray fields (String (semitones), String (cents), String (trimIn, 4), String (trimOut, 4),
                              String (fadeIn, 4), String (fadeOut, 4), reverse ? "1" : "0", String (gainDb, 2),
                              effects.keyText());

    // Added for transposed settings alone, so the hashes of all others do not depend on this text.
    if (semitones != 0 || cents != 0)
        fields.add ("formant600");

    return fields.joinIntoString ("|").hashCode();
}
} // namespace tavrel
