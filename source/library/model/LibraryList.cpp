/*
 * Decides which vocals a tab shows and in what order. setSearch() prepares the query once, then
 * count() and sections() walk the index entries and keep those that pass both matchesSearch() and
 * matches(). An entry and its vocal share one position, so the vocals are opened only for an id or
 * for a key out of range.
 */
#include "library/model/Library.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <array>

namespace tavrel
{
namespace
{
bool contains (std::string_view folded, const std::string& foldedPart)
{
    return folded.find (foldedPart) != std::string_view::npos;
}
} // namespace

void Library::setSearch (const juce::String& text)
{
    search = text;
    // A whole new query, so that no key bits of the last search remain when the loop below adds
    // its own.
    query = { .foldedText = foldCase (ascii::trimSpaces (text)), .number = parseCatalogueCode (text) };
    query.foldedBytes = bytesOf (query.foldedText);

    // A search for "eb" folds to "EB", which is found in the folded names of Eb major and Eb
    // minor, and sets bits 3 and 15.
    for (const auto mode : { KeyMode::major, KeyMode::minor })
        for (auto pc = 0; pc < numPitchClasses; ++pc)
            if (contains (foldCase (keyName ({ pc, mode })), query.foldedText))
                query.keys |= 1u << keyIndexOf (Key { pc, mode });
}

bool Library::isDownloaded (const LibraryListIndex::Entry& entry, size_t index) const
{
    // An own recording counts without asking isOwned, which may not be set.
    return entry.mine || (isOwned && isOwned (vocals[index].id));
}

bool Library::matches (const LibraryListIndex::Entry& entry, size_t index, ListTab tab, bool ignoreOptions) const
{
    if (updateRequired && ! isDownloaded (entry, index))
        return false;

    // Drops an entry when the filter names the other source: own leaves out catalogue vocals, and
    // catalogue leaves out own recordings.
    if (! ignoreOptions && marks.sourceFilter == (entry.mine ? SourceFilter::catalogue : SourceFilter::own))
        return false;

    // Used vocals leave the first two tabs even when the options are ignored, whereas downloaded
    // ones leave only when the option is on and counts.
    const auto isSetAside = [&]
    { return entry.isUsed || (marks.hideDownloaded && ! ignoreOptions && isDownloaded (entry, index)); };

    switch (tab)
    {
        case ListTab::all: return ! isSetAside();
        case ListTab::favourites: return entry.isFavourite && ! isSetAside();
        case ListTab::downloaded: return isDownloaded (entry, index);
        case ListTab::used: return entry.isUsed;
    }

    return false;
}

bool Library::matchesSearch (const LibraryListIndex::Entry& entry) const
{
    if (query.foldedText.empty())
        return true;

    const auto isNumbered = entry.listedNumber > 0;

    // When the search reads as a number, a numbered vocal is judged by that alone, and its name is
    // not tried. One without a number still goes on to the tests of key and text.
    if (query.number && isNumbered)
        return *query.number == entry.listedNumber;

    // Bits 24 and 25 are never set, so a vocal with no key, or an odd one, cannot match here.
    if (((query.keys >> entry.keyIndex) & 1u) != 0)
        return true;

    // The bits can only rule an entry out, so the text searches still have to confirm it.
    return (entry.bytes & query.foldedBytes) == query.foldedBytes
           && (contains (listIndex.foldedName (entry), query.foldedText)
               || contains (listIndex.foldedCode (entry), query.foldedText));
}

int Library::count (ListTab tab, bool ignoreOptions) const
{
    const auto& entries = listIndex.getEntries();
    auto listed = 0;

    for (size_t index = 0; index < entries.size(); ++index)
        if (matchesSearch (entries[index]) && matches (entries[index], index, tab, ignoreOptions))
            ++listed;

    return listed;
}

std::vector<Library::Section> Library::sections (ListTab tab) const
{
    // Without a grouping key, keyFit() gives noFit for every vocal, so all rows land in others,
    // whose title stays empty.
    const auto groupingKey = tab == ListTab::used ? std::nullopt : key;
    Section fitting, moved, others;

    if (groupingKey)
    {
        fitting.title = "Fits " + keyName (*groupingKey);
        moved.title = "Moved a little to fit";
        others.title = "Other keys";
    }

    // One fit for each key index, worked out once, with the last place for vocals without a key.
    // oddKeyIndex is 25, one past the end, and has to be caught before the lookup.
    std::array<KeyFit, numKeys + 1> fits;

    for (auto keyIndex = 0; keyIndex < numKeys; ++keyIndex)
        fits[static_cast<size_t> (keyIndex)] = keyFit (keyAtIndex (keyIndex), groupingKey);

    fits[noKeyIndex] = keyFit (std::nullopt, groupingKey);
    const auto& entries = listIndex.getEntries();

    for (size_t index = 0; index < entries.size(); ++index)
    {
        const auto& entry = entries[index];

        if (! matchesSearch (entry) || ! matches (entry, index, tab, false))
            continue;

        const auto fit = entry.keyIndex == oddKeyIndex ? keyFit (vocals[index].key, groupingKey) : fits[entry.keyIndex];
        auto& section = fit.kind == FitKind::noFit ? others : fit.kind == FitKind::moved ? moved : fitting;
        section.rows.push_back ({ &vocals[index], fit });
    }

    // The rank comes from the index, since the vocals themselves would be read many times over while sorting.
    const auto listedBefore = [&] (const Row& a, const Row& b)
    {
        const auto rank = [&] (const Row& row)
        {
            const auto& entry = entries[static_cast<size_t> (row.vocal - vocals.data())];
            // The number is negated so that 12 comes before 7, and entries with 0 follow both.
            // Equal numbers go by fit, then by the smaller shift, then by name.
            return std::tuple (-entry.listedNumber, row.fit.kind, std::abs (row.fit.shift),
                               listIndex.foldedName (entry));
        };

        return rank (a) < rank (b);
    };

    std::vector<Section> result;

    for (auto* section : { &fitting, &moved, &others })
    {
        // Turning round is right only for rows in strictly reversed order. Equal neighbours count
        // as unsorted, since it would swap them, while stable_sort() keeps them in catalogue
        // order.
        auto& rows = section->rows;

        // The catalogue comes mostly in rising numbers, so that its rows often need no more than turning round.
        if (std::adjacent_find (rows.begin(), rows.end(),
                                [&] (const Row& a, const Row& b) { return ! listedBefore (b, a); })
            == rows.end())
            std::reverse (rows.begin(), rows.end());
        else
            std::stable_sort (rows.begin(), rows.end(), listedBefore);

        if (! section->rows.empty())
            result.push_back (std::move (*section));
    }

    return result;
}
} // namespace tavrel
