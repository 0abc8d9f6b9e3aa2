/*
 * Passes list choices on and brings rows, previews and renders in line with them. Tab and search
 * go to library, while filters, favourites and used flags go to marks, from which marksChanged
 * copies them into library.
 */
#include "library/App.h"

namespace tavrel
{
void App::setListTab (ListTab tab)
{
    state.list = tab;
    library.setListFilter (tab);
    notifyListChanged();
}

void App::setSearch (const juce::String& text)
{
    library.setSearch (text);
    notifyListChanged();
}

void App::setHideDownloaded (bool shouldHide)
{
    marks->setHideDownloaded (shouldHide);
}

void App::setSourceFilter (SourceFilter filter)
{
    marks->setSourceFilter (filter);
}

void App::setListOrder (const juce::StringArray& ids)
{
    listOrder = ids;
    juce::StringArray wanted;

    for (const auto& id : listOrder)
        if (needsPreview (id))
            wanted.add (id);

    // The waiting list must be in place before pumpPreviews takes from it.
    previews.setWaiting (std::move (wanted));
    pumpPreviews();
    prefetchRenders();
}

void App::toggleFavourite (const juce::String& id)
{
    marks->toggleFavourite (id);
}

void App::setUsed (const juce::String& id, bool used)
{
    // Setting the mark is reported, clearing it is not.
    if (! marks->setUsed (id, used) || ! used || account == nullptr)
        return;

    if (const auto* vocal = library.find (id); vocal != nullptr && ! vocal->mine)
        account->sendEvents ("used", { id });
}

void App::marksChanged()
{
    const auto listed = [] (const Marks& m)
    { return std::tie (m.favourites, m.used, m.hideDownloaded, m.sourceFilter); };

    // Every first play marks a vocal as heard, which no row shows.
    if (listed (marks->getMarks()) != listed (library.getMarks()))
        ++listChanges;

    // Stored after the comparison above, which needs the old marks that library still holds.
    library.setMarks (marks->getMarks());
    notifyAppChanged();
}
} // namespace tavrel
