#pragma once

#include "library/App.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
/** The menu of a row. It holds only ids, because the catalogue can change while it is open. */
class RowMenu
{
public:
    /** What a choice needs done in the window. */
    struct Requests
    {
        std::function<void (const juce::String& vocalId)> rename;
        std::function<void()> clearPicks;
    };

    /** The picked ids are in list order. When the clicked vocal is among them, the items for own recordings act on all
        the recordings picked. */
    RowMenu (const Library&, const juce::String& clickedId, const juce::StringArray& pickedIds);

    juce::PopupMenu build (const App&) const;
    void perform (int itemId, App&, const Requests&) const;

private:
    juce::String clicked;
    juce::StringArray targets;
};
} // namespace tavrel::ui
