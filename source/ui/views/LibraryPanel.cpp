/*
 * Turns the library's state into a tabbed, filtered and searchable list of vocals, and turns
 * clicks and typing back into calls on App. Handlers write to App, and refresh() reads tab, marks,
 * key and search back from the library to set the controls. Rows are rebuilt when App's list
 * revision differs from the one last shown. The panel keeps the revision, listing, selection and
 * status line it last showed, and compares them with fresh ones to decide what to rebuild, scroll
 * or repaint.
 */
#include "ui/views/LibraryPanel.h"

#include "service/StatusWords.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr int margin = 16;
// The status line ends at 62 + 28 = 90, so the list starts 4 pixels below it.
constexpr int listTop = 94;
// Shared by the editor and the placeholder in paint(), so that typed text begins where the
// placeholder did.
constexpr int searchIndent = 14;
// With a height of 20 this centres the text buttons on y = 76, the middle of the status line.
constexpr int textButtonTop = 66;
constexpr int textButtonHeight = 20;

// Measures the text in showStatus() and draws it in paint(). With two different fonts "Show all"
// would no longer sit right after the count.
juce::Font statusFont()
{
    return uiFont (12.5f, Weight::medium);
}

ListFacts factsOf (const App& app, int shown)
{
    const auto& library = app.getLibrary();
    const auto& marks = library.getMarks();
    const auto isFiltered = marks.hideDownloaded || marks.sourceFilter != SourceFilter::both;

    // Without a filter the rows shown are the total, so the library is asked to count only when a
    // filter is on. A search does not count as a filter here.
    return { .tab = library.getListFilter(),
             .shown = shown,
             .total = isFiltered ? library.count (library.getListFilter(), true) : shown,
             .catalogueEmpty = library.getVocals().empty(),
             .syncing = app.isSyncing(),
             .syncFoundOffline = app.getCatalogStatus() == statusWord::offline,
             .importing = app.isImporting(),
             .searching = library.getSearch().isNotEmpty(),
             .hideDownloaded = marks.hideDownloaded,
             .hasFavourites = ! marks.favourites.empty() };
}
} // namespace

LibraryPanel::LibraryPanel (App& appToShow, Account& accountToShow) : View (appToShow, accountToShow)
{
    // Or JUCE would hand the focus of every click in here to the search field, and Space and the arrows with it.
    setWantsKeyboardFocus (true);
    setInterceptsMouseClicks (true, true);

    addOwnKey.setTooltip ("Add your own vocals from your computer");
    // One assignment gives the key and the list's own add row the same handler, and both pass
    // addOwnKey to the chooser.
    addOwnKey.onClick = list.onAddYourOwn = [this] { chooser.addYourOwn (addOwnKey); };
    list.onRename = [this] (const juce::String& id)
    { juce::NullCheckedInvocation::invoke (openSheet, SheetName::rename, id); };

    setUpFilters();
    setUpSearch();

    for (auto* child : std::initializer_list<Component*> {
             &tabs, &addOwnKey, &hideDownloadedSwitch, &hideDownloadedLabel, &sourceFilter, &showAll, &search, &list })
        addAndMakeVisible (child);
}

void LibraryPanel::setUpFilters()
{
    tabs.setTooltip ("Choose which vocals to show");
    tabs.setDescriptions ({ "Every vocal not marked used", "The ones you've hearted",
                            "Yours to drag: downloaded and your own", "Vocals you've marked used" });
    // The index is cast straight to ListTab, so the labels in the header and the descriptions
    // above must keep the order of that enum.
    tabs.onChange = [this] (int index) { setTab (static_cast<ListTab> (index)); };

    const auto* hideTip = "Leave out vocals you've downloaded and your own. They stay in Downloaded";
    hideDownloadedSwitch.setTitle (hideDownloadedLabel.getLabel());
    hideDownloadedSwitch.setTooltip (hideTip);
    hideDownloadedSwitch.onChange = [this] (bool on) { app.setHideDownloaded (on); };
    hideDownloadedLabel.setTooltip (hideTip);
    // Flips the stored mark, not the switch's own state; refresh() then sets the switch from that
    // mark.
    hideDownloadedLabel.onClick = [this] { app.setHideDownloaded (! app.getLibrary().getMarks().hideDownloaded); };

    sourceFilter.setTooltip ("Show Tavrel's vocals, your own recordings, or both");
    sourceFilter.setDescriptions (
        { "Tavrel's vocals and your own", "Only Tavrel's vocals", "Only your own recordings" });
    sourceFilter.onChange = [this] (int index) { app.setSourceFilter (static_cast<SourceFilter> (index)); };

    showAll.setTooltip ("Turn the filters off and show everything in this tab");
    // Resets the two marks that factsOf() treats as filters. Tab, key and search stay as they are.
    showAll.onClick = [this]
    {
        app.setSourceFilter (SourceFilter::both);
        app.setHideDownloaded (false);
    };
}

void LibraryPanel::setUpSearch()
{
    styleTextEditor (search, uiFont (13.0f, Weight::medium), palette::ink);
    search.setIndents (searchIndent, 0);
    search.setTitle ("Search vocals");
    search.setTooltip ("Search by number, key or name (Ctrl F)");

    // The search outlives the window, and must not go on filtering unseen when the window is opened again.
    search.setText (app.getLibrary().getSearch(), false);

    search.onTextChange = [this] { searchChanged(); };
    // Focus goes back to the panel even when there was nothing to clear, so that the keyboard
    // leaves the field.
    search.onEscapeKey = [this]
    {
        clearSearch();

        if (isShowing())
            grabKeyboardFocus();
    };
}

// Scrolls by itself because refresh() does so only for a changed listing, and a call with the tab
// already shown changes nothing there.
void LibraryPanel::setTab (ListTab tab)
{
    list.scrollToTop();
    app.setListTab (tab);
}

void LibraryPanel::focusSearch()
{
    if (search.isShowing())
        search.grabKeyboardFocus();
}

// Looks at both the field and the library, so text left in either one counts as something to
// clear.
bool LibraryPanel::clearSearch()
{
    if (search.isEmpty() && app.getLibrary().getSearch().isEmpty())
        return false;

    // Set silently, so searchChanged() has to be called by hand to pass the empty text on.
    search.setText ({}, false);
    searchChanged();
    return true;
}

void LibraryPanel::searchChanged()
{
    // The panel paints the well and the placeholder beneath the field, so its own area must be
    // repainted for the placeholder to come or go.
    repaint (search.getBounds());
    app.setSearch (search.getText());
}

void LibraryPanel::refresh()
{
    const auto& library = app.getLibrary();
    const Listing listing { library.getListFilter(), library.getKey(), library.getSearch() };
    // In the other tabs the switch and its label are hidden, but the stored mark keeps its value.
    const auto canHideDownloaded = listing.tab == ListTab::all || listing.tab == ListTab::favourites;

    tabs.setSelected (static_cast<int> (listing.tab));
    sourceFilter.setSelected (static_cast<int> (library.getMarks().sourceFilter));
    hideDownloadedSwitch.setOn (library.getMarks().hideDownloaded, true);
    hideDownloadedSwitch.setVisible (canHideDownloaded);
    hideDownloadedLabel.setVisible (canHideDownloaded);

    // An empty shownRevision differs from any number, so the first refresh builds the rows. This
    // comes before the scrolling below, which has to work on the new rows.
    if (shownRevision != app.getListRevision())
        rebuildRows();

    const auto& selection = app.getState().vocal;
    // Stored before the branches, so a selection that changes together with the listing is not
    // taken for a new one at the next refresh.
    const auto selectionChanged = std::exchange (shownSelection, selection) != selection;

    // A new listing wins over a new selection: the list goes to its top and does not centre the
    // selected vocal.
    if (std::exchange (shownListing, listing) != listing)
        list.scrollToTop();
    else if (selectionChanged)
        list.centreIfOutOfView (selection);

    list.update();
}

void LibraryPanel::rebuildRows()
{
    shownRevision = app.getListRevision();

    const auto tab = app.getLibrary().getListFilter();
    ListRows rows (app.getLibrary().sections (tab));

    if (tab == ListTab::downloaded)
        rows.appendAddRow (list.visibleHeight());

    // Taken before the rows are moved into the list. The empty message and the status line share
    // these facts and so agree with each other.
    const auto facts = factsOf (app, rows.getVocalCount());
    list.setRows (std::move (rows), emptyMessage (facts));
    showStatus (facts);
}

void LibraryPanel::showStatus (const ListFacts& facts)
{
    const auto text = statusText (facts);
    const auto offersShowAll = facts.filtersHideSome() && ! facts.importing;

    // "Show all" follows the count, so the count stays also when the filters leave nothing to show.
    const auto line = facts.shown > 0 || offersShowAll ? text : juce::String();

    if (std::exchange (statusLine, line) != line)
        repaint (statusBounds());

    showAll.setVisible (offersShowAll);
    // Follows the measured text: at a width of 83.6 the button starts at 18 + 84 + 10 = 112.
    showAll.setBounds (statusBounds().getX() + juce::roundToInt (textWidth (statusFont(), text)) + 10, textButtonTop,
                       showAll.preferredWidth(), textButtonHeight);
}

juce::Rectangle<int> LibraryPanel::statusBounds() const
{
    return { 18, 62, getWidth() - 36, 28 };
}

void LibraryPanel::resized()
{
    tabs.setBounds (margin, margin, tabs.preferredWidth(), 36);
    addOwnKey.setBounds (tabs.getRight() + 10, 17, addOwnKey.preferredWidth() + 4, 34);
    search.setBounds (juce::Rectangle<int> (0, 18, getWidth() - margin, 32).withLeft (addOwnKey.getRight() + 12));

    // This row is laid out from the right: the label takes its place from the switch, and the
    // source filter from the label.
    hideDownloadedSwitch.setTopLeftPosition (getWidth() - 60, 63);

    const auto labelWidth = hideDownloadedLabel.preferredWidth();
    hideDownloadedLabel.setBounds (hideDownloadedSwitch.getX() - labelWidth - 6, textButtonTop, labelWidth,
                                   textButtonHeight);

    const auto filterWidth = sourceFilter.preferredWidth();
    // The height is capped at 30, so the filter ends at 91 at the latest, above the list's top at
    // 94.
    sourceFilter.setBounds (hideDownloadedLabel.getX() - filterWidth - 22, 61, filterWidth + 6,
                            std::min (sourceFilter.preferredHeight(), 30));

    list.setBounds (getLocalBounds().withTrimmedTop (listTop));

    // The add row of an empty Downloaded tab is placed by the list's visible height, so a new size
    // needs new rows even at the same revision.
    shownRevision.reset();
    refresh();
}

void LibraryPanel::paint (juce::Graphics& g)
{
    drawWell (g, search.getBounds().toFloat(), 10.0f, withAlphaByte (palette::well, 230));

    if (search.isEmpty())
        drawText (g, "Search number or key", search.getFont(), palette::faint,
                  search.getBounds().withTrimmedLeft (searchIndent));

    drawText (g, statusLine, statusFont(), palette::muted, statusBounds());
}

void LibraryPanel::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Lets the wheel scroll the list from anywhere on the panel, with the position converted to
    // the list's coordinates.
    list.mouseWheelMove (event.getEventRelativeTo (&list), wheel);
}
} // namespace tavrel::ui
