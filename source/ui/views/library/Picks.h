#pragma once

#include "ui/views/library/ListRows.h"

#include <set>

namespace tavrel::ui
{
/** The vocals picked with Ctrl and Shift, for the row menu to act on together. */
class Picks
{
public:
    bool contains (const juce::String& id) const { return picked.contains (id); }
    juce::StringArray inListOrder (const ListRows&) const;

    /** Picks nothing, and has the next range start here. */
    void startAt (const juce::String& id);

    /** The first pick takes the selected vocal along. */
    void toggle (const juce::String& id, const juce::String& selectedId, const ListRows&);

    /** From the last start or toggle, or else from the selected vocal, or else from the top. */
    void extendTo (const juce::String& id, const juce::String& selectedId, const ListRows&);

    void clear() { picked.clear(); }
    void dropUnlisted (const ListRows&);

private:
    std::set<juce::String> picked;

    // An id, because a row's index comes to mean another vocal when the list changes.
    juce::String anchor;
};
} // namespace tavrel::ui
