#include "library/model/Library.h"

#include <algorithm>

namespace tavrel
{
namespace
{
char foldAscii (char byte)
{
    return byte >= 'a' && byte <= 'z' ? static_cast<char> (byte - 'a' + 'A') : byte;
}

/** Upper-case UTF-8, in which a search that ignores case is a plain search for bytes. */
std::string foldCase (const juce::String& text)
{
    auto folded = text.toStdString();

    for (auto& byte : folded)
    {
        if (static_cast<unsigned char> (byte) >= 0x80)
            return text.toUpperCase().toStdString();

        byte = foldAscii (byte);
    }

    return folded;
}

bool containsFolded (const juce::String& text, const std::string& foldedPart)
{
    const std::string_view bytes (text.toRawUTF8());

    if (std::ranges::any_of (bytes, [] (char byte) { return static_cast<unsigned char> (byte) >= 0x80; }))
        return foldCase (text).find (foldedPart) != std::string::npos;

    // Without a folded copy, because the list asks this of every vocal on every keystroke.
    const auto sameFolded = [] (char byte, char folded) { return foldAscii (byte) == folded; };

    return foldedPart.empty()
           || std::search (bytes.begin(), bytes.end(), foldedPart.begin(), foldedPart.end(), sameFolded) != bytes.end();
}

bool listedBefore (const Library::Row& a, const Library::Row& b)
{
    const auto rank = [] (const Library::Row& row)
    { return std::tuple (-row.vocal->listedNumber(), row.fit.kind, std::abs (row.fit.shift)); };

    const auto order = rank (a) <=> rank (b);
    return order != 0 ? order < 0 : a.vocal->name.compareIgnoreCase (b.vocal->name) < 0;
}
} // namespace

void Library::setSearch (const juce::String& text)
{
    search = text;
    query = { .foldedText = foldCase (text.trim()), .number = parseCatalogueCode (text) };

    for (const auto mode : { KeyMode::major, KeyMode::minor })
        for (auto pc = 0; pc < numPitchClasses; ++pc)
            if (containsFolded (keyName ({ pc, mode }), query.foldedText))
                query.keys.push_back ({ pc, mode });
}

bool Library::isDownloaded (const Vocal& vocal) const
{
    return vocal.mine || (isOwned && isOwned (vocal.id));
}

bool Library::matches (const Vocal& vocal, ListTab tab, bool ignoreOptions) const
{
    if (updateRequired && ! isDownloaded (vocal))
        return false;

    if (! ignoreOptions && marks.sourceFilter == (vocal.mine ? SourceFilter::catalogue : SourceFilter::own))
        return false;

    const auto isSetAside = [&]
    { return marks.used.contains (vocal.id) || (marks.hideDownloaded && ! ignoreOptions && isDownloaded (vocal)); };

    switch (tab)
    {
        case ListTab::all: return ! isSetAside();
        case ListTab::favourites: return marks.favourites.contains (vocal.id) && ! isSetAside();
        case ListTab::downloaded: return isDownloaded (vocal);
        case ListTab::used: return marks.used.contains (vocal.id);
    }

    return false;
}

bool Library::matchesSearch (const Vocal& vocal) const
{
    if (query.foldedText.empty())
        return true;

    const auto isNumbered = vocal.listedNumber() > 0;

    if (query.number && isNumbered)
        return *query.number == vocal.catalogNumber;

    return std::find (query.keys.begin(), query.keys.end(), vocal.key) != query.keys.end()
           || containsFolded (vocal.name, query.foldedText)
           || (isNumbered && containsFolded (vocal.displayCode(), query.foldedText));
}

int Library::count (ListTab tab, bool ignoreOptions) const
{
    const auto isListed = [&] (const Vocal& vocal)
    { return matchesSearch (vocal) && matches (vocal, tab, ignoreOptions); };

    return static_cast<int> (std::ranges::count_if (vocals, isListed));
}

std::vector<Library::Section> Library::sections (ListTab tab) const
{
    const auto groupingKey = tab == ListTab::used ? std::nullopt : key;
    Section fitting, moved, others;

    if (groupingKey)
    {
        fitting.title = "Fits " + keyName (*groupingKey);
        moved.title = "Moved a little to fit";
        others.title = "Other keys";
    }

    for (const auto& vocal : vocals)
    {
        if (! matchesSearch (vocal) || ! matches (vocal, tab))
            continue;

        const auto fit = keyFit (vocal.key, groupingKey);
        auto& section = fit.kind == FitKind::noFit ? others : fit.kind == FitKind::moved ? moved : fitting;
        section.rows.push_back ({ &vocal, fit });
    }

    std::vector<Section> result;

    for (auto* section : { &fitting, &moved, &others })
    {
        std::stable_sort (section->rows.begin(), section->rows.end(), listedBefore);

        if (! section->rows.empty())
            result.push_back (std::move (*section));
    }

    return result;
}
} // namespace tavrel
