/*
 * Links slider position and decibels by one formula and its inverse, with the off level and the
 * maximum taken from ProjectState.
 */
#include "ui/views/topbar/VolumeScale.h"

#include "library/model/ProjectState.h"

namespace tavrel::ui
{
namespace
{
constexpr float gainAtRightEnd = 2.0f;
constexpr float lastSilentPosition = 0.004f;
} // namespace

float volumeDbAt (float position)
{
    // Keeps zero and negative positions away from the logarithm.
    if (position <= lastSilentPosition)
        return ProjectState::minVolumeDb;

    // Position 1 gives a gain of 2, about +6.02 dB, before the cap.
    return std::min (20.0f * std::log10 (gainAtRightEnd * position * position), ProjectState::maxVolumeDb);
}

float volumePositionOf (float db)
{
    if (isVolumeOff (db))
        return 0.0f;

    return std::sqrt (std::pow (10.0f, std::min (db, ProjectState::maxVolumeDb) / 20.0f) / gainAtRightEnd);
}

bool isVolumeOff (float db)
{
    return db <= ProjectState::minVolumeDb;
}

juce::String volumeText (float db)
{
    if (isVolumeOff (db))
        return "Off";

    const auto rounded = juce::roundToInt (db);
    // Only a minus sign comes with the number itself.
    return (rounded > 0 ? "+" : "") + juce::String (rounded) + " dB";
}
} // namespace tavrel::ui
