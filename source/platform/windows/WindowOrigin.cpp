#include "platform/WindowOrigin.h"

namespace tavrel
{
std::optional<juce::Point<int>> windowOriginOnScreen (void*)
{
    // JUCE reads a window's place from the system whenever it is asked.
    return std::nullopt;
}

juce::Rectangle<int> workAreaOf (const juce::Displays::Display& display)
{
    // JUCE asks the system for each monitor's work area.
    return display.userArea;
}
} // namespace tavrel
