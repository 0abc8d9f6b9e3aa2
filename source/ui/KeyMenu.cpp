/*
 * Gives "No key" the id 100, the major keys 101 to 112 and the minor keys 113 to 124. keyMenu()
 * names its items through keyOfMenuItem(), so what is shown and what is chosen cannot drift apart.
 */
#include "ui/KeyMenu.h"

#include "ui/KeyText.h"

namespace tavrel::ui
{
namespace
{
constexpr int noKeyItem = 100;
constexpr int firstMajorItem = noKeyItem + 1;
constexpr int firstMinorItem = firstMajorItem + numPitchClasses;
constexpr int lastItem = firstMinorItem + numPitchClasses - 1;
} // namespace

juce::PopupMenu keyMenu (const std::optional<Key>& ticked)
{
    juce::PopupMenu menu;

    for (auto item = noKeyItem; item <= lastItem; ++item)
    {
        if (item == firstMajorItem || item == firstMinorItem)
            menu.addSeparator();

        const auto key = keyOfMenuItem (item);
        menu.addItem (item, keyNameOrNoKey (key), true, key == ticked);
    }

    return menu;
}

bool isKeyMenuItem (int itemId)
{
    return itemId >= noKeyItem && itemId <= lastItem;
}

std::optional<Key> keyOfMenuItem (int itemId)
{
    jassert (isKeyMenuItem (itemId));

    if (itemId == noKeyItem)
        return std::nullopt;

    // Minor items are also counted from the first major one: 115 gives 14, which pitchClassOf()
    // has to wrap to 2.
    return Key { pitchClassOf (itemId - firstMajorItem), itemId >= firstMinorItem ? KeyMode::minor : KeyMode::major };
}
} // namespace tavrel::ui
