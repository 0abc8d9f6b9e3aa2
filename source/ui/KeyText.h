#pragma once

#include "library/model/Key.h"

namespace tavrel::ui
{
/** Such as "Eb minor", or "No key" for none. */
inline juce::String keyNameOrNoKey (const std::optional<Key>& key)
{
    return key ? keyName (*key) : "No key";
}
} // namespace tavrel::ui
