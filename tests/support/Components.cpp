/*
 * Lets tests read tooltips, and read and use popup menus the way a screen reader does. Listing and
 * choosing both start from the accessibility handlers of the component that is modal at that
 * moment, so a menu must be open first. Handlers are fetched anew on each call, as they belong to
 * the menu.
 */
#include "support/Components.h"

#include "support/Wait.h"

namespace tavrel::test
{
namespace
{
/** JUCE keeps its menu windows private, but shows them to screen readers. */
std::vector<juce::AccessibilityHandler*> menuItemHandlers()
{
    std::vector<juce::AccessibilityHandler*> handlers;

    // With no menu open the list stays empty, so menuItems gives nothing and chooseFromMenu
    // throws. Children without a title are left out.
    if (auto* menu = juce::Component::getCurrentlyModalComponent())
        for (auto* child : menu->getChildren())
            if (auto* handler = child->getAccessibilityHandler(); handler && handler->getTitle().isNotEmpty())
                handlers.push_back (handler);

    return handlers;
}
} // namespace

juce::String tooltipOf (juce::Component& component)
{
    // A component that can't have a tooltip gives the same empty text as one whose tooltip is
    // empty.
    auto* client = dynamic_cast<juce::TooltipClient*> (&component);
    return client != nullptr ? client->getTooltip() : juce::String();
}

std::vector<MenuItem> menuItems()
{
    std::vector<MenuItem> items;

    for (const auto* handler : menuItemHandlers())
        items.push_back ({ .text = handler->getTitle(),
                           .ticked = handler->getCurrentState().isChecked(),
                           .enabled = handler->getActions().contains (juce::AccessibilityActionType::press) });

    return items;
}

void chooseFromMenu (const juce::String& text)
{
    for (const auto* handler : menuItemHandlers())
    {
        if (handler->getTitle() != text)
            continue;

        // Read before the press, after which the handler may be gone.
        const auto hasSubMenu = handler->getCurrentState().isExpandable();

        // An item without a press action, such as a disabled one, ends in the same exception as a
        // missing one.
        if (! handler->getActions().invoke (juce::AccessibilityActionType::press))
            break;

        // A plain choice reaches its callback through the message queue. A sub-menu only opens,
        // and its items are there for the next call.
        if (! hasSubMenu)
            deliverMessages();

        return;
    }

    throw std::runtime_error ("No menu offers \"" + text.toStdString() + "\"");
}
} // namespace tavrel::test
