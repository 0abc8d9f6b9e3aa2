#pragma once

#include "ui/views/library/RowLook.h"

namespace tavrel::ui
{
/** What the status line and the message of an empty list go by. */
struct ListFacts
{
    ListTab tab = ListTab::all;

    /** The vocals listed, and how many there would be without the source filter and "hide downloaded". */
    int shown = 0, total = 0;

    bool catalogueEmpty = false;
    bool syncing = false;
    bool syncFoundOffline = false;
    bool importing = false;
    bool searching = false;
    bool hideDownloaded = false;
    bool hasFavourites = false;

    bool filtersHideSome() const { return shown < total; }
};

struct EmptyMessage
{
    juce::String title, subtitle;

    bool operator== (const EmptyMessage&) const = default;
};

/** Empty when the list shows a vocal. */
std::optional<EmptyMessage> emptyMessage (const ListFacts&);

/** Such as "12 phrases", "3 of 12 phrases" or "5 found". */
juce::String statusText (const ListFacts&);

/** The key, and by how much the vocal is moved to fit. */
juce::String rowKeyText (const std::optional<Key>&, KeyFit);

juce::String rowLabelText (RowLabel);
juce::String rowTooltip (const RowLook&, RowPart);
} // namespace tavrel::ui
