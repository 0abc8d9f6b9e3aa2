#pragma once

#include "library/model/Key.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** "No key", the major keys and the minor keys. Its ids run from 100 to 124, so it can be part of a larger menu. */
juce::PopupMenu keyMenu (const std::optional<Key>& ticked);

/** False for any other id, such as the 0 of a dismissed menu. */
bool isKeyMenuItem (int itemId);

/** What an item of the key menu stands for: empty for "No key". */
std::optional<Key> keyOfMenuItem (int itemId);
} // namespace tavrel::ui
