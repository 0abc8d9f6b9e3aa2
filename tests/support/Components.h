#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Finds controls by what a user can tell of them. Hidden components, and all inside them, are never found. */
namespace tavrel::test
{
/** The visible components of a type below the root, parents first and back to front. */
template <typename Type = juce::Component>
std::vector<Type*> findAll (juce::Component& root)
{
    std::vector<Type*> found;

    for (auto* child : root.getChildren())
    {
        if (! child->isVisible())
            continue;

        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (findAll<Type> (*child), std::back_inserter (found));
    }

    return found;
}

juce::String tooltipOf (juce::Component&);

/** The first with this accessible title, tooltip or label (for a type that has getLabel), or the very first when no
    text is given. Null when there is none. */
template <typename Type = juce::Component>
Type* find (juce::Component& root, const juce::String& text = {})
{
    for (auto* candidate : findAll<Type> (root))
    {
        if (text.isEmpty() || candidate->getTitle() == text || tooltipOf (*candidate) == text)
            return candidate;

        if constexpr (requires { candidate->getLabel(); })
            if (candidate->getLabel() == text)
                return candidate;
    }

    return nullptr;
}

/** The same, but the test fails and ends when there is none. */
template <typename Type = juce::Component>
Type& get (juce::Component& root, const juce::String& text = {})
{
    if (auto* found = find<Type> (root, text))
        return *found;

    throw std::runtime_error (std::string ("No ") + typeid (Type).name() + " \"" + text.toStdString()
                              + "\" is showing");
}

struct MenuItem
{
    juce::String text;
    bool ticked = false;
    bool enabled = false;
};

/** The items of the pop-up menu or sub-menu in front, without separators. None when no menu is open. */
std::vector<MenuItem> menuItems();

/** Opens the item's sub-menu, or chooses the item and waits for the menu's callback. Fails the test without one. */
void chooseFromMenu (const juce::String& text);
} // namespace tavrel::test
