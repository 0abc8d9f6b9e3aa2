#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
enum class ListTab
{
    all = 0,
    favourites = 1,
    downloaded = 2,
    used = 3
};

/** The name under which a project saves the tab. */
const char* listName (ListTab);

/** ListTab::all for a name that is not known. */
ListTab listFromName (const juce::String&);
} // namespace tavrel
