/*
 * Turns tabs into names and back. listFromName() compares with what listName() gives, so each name
 * is spelt once and the two directions cannot drift apart.
 */
#include "library/model/ListTab.h"

namespace tavrel
{
const char* listName (ListTab tab)
{
    switch (tab)
    {
        case ListTab::favourites: return "favourites";
        case ListTab::downloaded: return "downloaded";
        case ListTab::used: return "used";
        case ListTab::all: break;
    }

    return "all";
}

ListTab listFromName (const juce::String& name)
{
    for (const auto tab : { ListTab::favourites, ListTab::downloaded, ListTab::used })
        if (name == listName (tab))
            return tab;

    return ListTab::all;
}
} // namespace tavrel
