#pragma once

#include "ui/View.h"
#include "ui/views/library/RecordingChooser.h"
#include "ui/views/library/VocalList.h"
#include "ui/widgets/Keycap.h"
#include "ui/widgets/Segmented.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/TextButton.h"

namespace tavrel::ui
{
/** The list of vocals, under its tabs, its search field and its filters. */
class LibraryPanel final : public View
{
public:
    LibraryPanel (App&, Account&);

    /** Shows the tab from its top. */
    void setTab (ListTab);

    /** Plays the next vocal down (+1) or up (-1). False at the end of the list. */
    bool moveSelection (int delta) { return list.moveSelection (delta); }

    void focusSearch();
    bool isSearchFocused() const { return search.hasKeyboardFocus (true); }

    /** False when there was nothing to clear. */
    bool clearSearch();

    void refresh() override;
    void tick() override { list.tick(); }

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    /** When any of these changes, the list starts again from its top. */
    struct Listing
    {
        ListTab tab = ListTab::all;
        std::optional<Key> key;
        juce::String search;

        bool operator== (const Listing&) const = default;
    };

    void setUpFilters();
    void setUpSearch();
    void searchChanged();
    void rebuildRows();
    void showStatus (const ListFacts&);
    juce::Rectangle<int> statusBounds() const;

    Segmented tabs { { "All", "Favourites", "Downloaded", "Used" }, 13.0f, 12.0f };
    Keycap addOwnKey { addYourOwnText, { .glyph = Glyph::plus, .textSize = 13.0f } };
    juce::TextEditor search;
    Segmented sourceFilter { { "Both", "Tavrel", "Yours" }, 11.5f, 8.0f };
    Switch hideDownloadedSwitch;
    TextButton hideDownloadedLabel { "Hide downloaded", 12.5f };
    TextButton showAll { "Show all", 12.5f };
    VocalList list { app, account };
    RecordingChooser chooser { app };

    juce::String statusLine;
    std::optional<juce::int64> shownRevision;
    std::optional<Listing> shownListing;
    juce::String shownSelection;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryPanel)
};
} // namespace tavrel::ui
