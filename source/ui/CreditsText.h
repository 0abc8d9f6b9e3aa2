#pragma once

#include <juce_core/juce_core.h>

namespace tavrel::ui
{
/** Such as "0 credits", "1 credit" or "12 credits". */
inline juce::String creditsText (int count)
{
    return juce::String (count) + (count == 1 ? " credit" : " credits");
}
} // namespace tavrel::ui
