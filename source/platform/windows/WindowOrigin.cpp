#include "platform/WindowOrigin.h"

namespace tavrel
{
std::optional<juce::Point<int>> windowOriginOnScreen (void*)
{
    // JUCE reads a window's place from the system whenever it is asked.
    return std::nullopt;
}
} // namespace tavrel
