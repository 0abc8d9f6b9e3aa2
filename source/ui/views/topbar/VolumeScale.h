#pragma once

#include <juce_core/juce_core.h>

/** The law of the volume control: the gain grows with the square of the position, from off to +6 dB. */
namespace tavrel::ui
{
/** The position is 0 at the track's left end and 1 at its right, and may lie beyond either. */
float volumeDbAt (float position);
float volumePositionOf (float db);

bool isVolumeOff (float db);

/** Such as "Off", "-12 dB" or "+3 dB". */
juce::String volumeText (float db);
} // namespace tavrel::ui
