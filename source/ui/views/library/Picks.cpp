/*
 * Keeps the set of picked vocals and the anchor from which a range is stretched. Both hold ids and
 * are looked up in the current rows at each call, so they stay valid when the list is rebuilt.
 */
#include "ui/views/library/Picks.h"

namespace tavrel::ui
{
juce::StringArray Picks::inListOrder (const ListRows& rows) const
{
    juce::StringArray ids;

    // Walks the rows because the set is sorted by id, not by place in the list.
    for (const auto& row : rows.all())
        if (row.kind == RowKind::vocal && contains (row.vocalId))
            ids.add (row.vocalId);

    return ids;
}

void Picks::startAt (const juce::String& id)
{
    picked.clear();
    anchor = id;
}

void Picks::toggle (const juce::String& id, const juce::String& selectedId, const ListRows& rows)
{
    // With A selected and nothing picked, toggling B picks both A and B.
    if (picked.empty() && rows.find (selectedId) != nullptr)
        picked.insert (selectedId);

    if (picked.erase (id) == 0)
        picked.insert (id);

    anchor = id;
}

void Picks::extendTo (const juce::String& id, const juce::String& selectedId, const ListRows& rows)
{
    const auto* end = rows.find (id);

    if (end == nullptr)
        return;

    const auto* start = rows.find (anchor);

    if (start == nullptr)
        start = rows.find (selectedId);

    // The anchor stays put, so a further range pivots on the same start. The + 1 keeps the lower
    // row's top inside the half-open range, also when both ends are one row.
    const auto startY = start != nullptr ? start->y : 0;
    picked.clear();

    for (const auto& row : rows.meeting ({ std::min (startY, end->y), std::max (startY, end->y) + 1 }))
        if (row.kind == RowKind::vocal)
            picked.insert (row.vocalId);
}

void Picks::dropUnlisted (const ListRows& rows)
{
    if (picked.empty())
        return;

    const auto listed = inListOrder (rows);
    picked = { listed.begin(), listed.end() };
}
} // namespace tavrel::ui
