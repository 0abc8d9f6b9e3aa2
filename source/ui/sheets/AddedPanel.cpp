/*
 * Shows what the last import added and lets the user give those recordings a key, one at a time or
 * all together. The report fixes which rows there are, while getEntry() merges in the library's
 * present state, so a row can show a key chosen since. Both ways of choosing meet in chooseKey(),
 * which opens the menu and writes the answer to the model. The inner list paints its rows and
 * buttons itself and finds the clicked one by arithmetic, so painting and clicking must use the
 * same bounds.
 */
#include "ui/sheets/AddedPanel.h"

#include "library/App.h"
#include "ui/KeyMenu.h"
#include "ui/KeyText.h"
#include "ui/sheets/CardTexts.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/TavrelLookAndFeel.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr int listWidth = 504;
constexpr int rowHeight = 44;
constexpr int rowInset = 14;
constexpr int maxVisibleRows = 6;
constexpr int wellPadding = 4;
constexpr int keyButtonWidth = 140;
constexpr int keyButtonBase = 2;
constexpr int maxLinesPerSubtitleLine = 2;
} // namespace

AddedPanel::AddedPanel (Sheets& host, App& appToShow, Account& accountToShow)
    : Panel (host, appToShow, accountToShow), report (app.getLastImport())
{
    title = addedTitle (report);

    // Each line of the report may wrap onto two lines of the subtitle, but no more.
    for (const auto& line : addedSubtitle (report))
        subtitle.addArray (subtitleLines (line, maxLinesPerSubtitleLine));

    // The false leaves ownership here: the list is a member, and the viewport must not delete it.
    listViewport.setViewedComponent (&addedList, false);
    listViewport.setScrollBarsShown (true, false);
    listViewport.setScrollBarThickness (6);
    addAndMakeVisible (listViewport);

    setAllButton.setTooltip ("Give every recording in this list the same key");
    setAllButton.onClick = whileOpen ([this] { chooseKeyForAll(); });
    // addChildComponent() keeps this visibility, whereas addAndMakeVisible() would show the button
    // for a single entry too.
    setAllButton.setVisible (getNumEntries() > 1);
    addChildComponent (setAllButton);

    doneButton.onClick = [this] { confirm(); };
    addAndMakeVisible (doneButton);
}

// The row is not checked here, so callers must keep it from 0 to below getNumEntries().
ImportReport::Entry AddedPanel::getEntry (int row) const
{
    const auto& entry = report.added[(size_t) row];
    return currentEntry (entry, app.getLibrary().find (entry.id));
}

void AddedPanel::chooseKeyForAll()
{
    juce::StringArray ids;

    for (const auto& entry : report.added)
        ids.add (entry.id);

    chooseKey (ids, std::nullopt, juce::PopupMenu::Options().withTargetComponent (setAllButton));
}

void AddedPanel::chooseKey (const juce::StringArray& ids, const std::optional<Key>& ticked,
                            const juce::PopupMenu::Options& placement)
{
    // The ids are copied because the menu answers later, when the caller's list may be gone. A
    // dismissed menu gives 0 and must change nothing, unlike "No key", which passes an empty key
    // on to the model.
    const auto setKeys = [this, ids] (int item)
    {
        if (isKeyMenuItem (item))
            app.setOwnKey (ids, keyOfMenuItem (item));
    };

    showMenu (keyMenu (ticked), placement, whileOpen (setKeys));
}

bool AddedPanel::handleKey (const juce::KeyPress& key)
{
    if (key != juce::KeyPress::returnKey)
        return false;

    confirm();
    return true;
}

int AddedPanel::layout (int top)
{
    const auto visibleRows = std::min (getNumEntries(), maxVisibleRows);

    // Three entries give 3 * 44 + 2 * 4 = 140. Ten are capped at six rows, 272, and the rest
    // scrolls. With none the height is 0: no well is painted, and the buttons move up to `top`.
    listArea = contentRow (top, visibleRows > 0 ? visibleRows * rowHeight + 2 * wellPadding : 0);
    listViewport.setBounds (listArea.reduced (wellPadding));

    auto keys = contentRow (visibleRows > 0 ? listArea.getBottom() + 18 : top, cards::keyHeight);
    setAllButton.setBounds (
        keys.translated (0, 8).withSize (cards::smallKeyWidth (setAllButton), cards::smallKeyHeight));
    // This cuts the button off `keys`, but leaves the row's top and height alone, so the bottom
    // returned below still holds.
    doneButton.setBounds (keys.removeFromRight (std::max (cards::wideKeyWidth (doneButton), cards::minDoneKeyWidth)));

    return cards::bottomOfKeys (keys);
}

void AddedPanel::paintContent (juce::Graphics& g)
{
    if (! listArea.isEmpty())
        cards::drawCardWell (g, listArea, 16.0f);
}

AddedPanel::List::List (AddedPanel& card) : owner (card)
{
    // At least one row high, so that the list never has an empty size.
    setSize (listWidth, std::max (1, owner.getNumEntries()) * rowHeight);
}

juce::Rectangle<int> AddedPanel::List::getRowBounds (int row) const
{
    return { rowInset, row * rowHeight, getWidth() - 2 * rowInset, rowHeight };
}

juce::Rectangle<int> AddedPanel::List::getKeyButtonBounds (int row) const
{
    // At the list's width of 504, row 2 spans y 88 to 132 and its button x 350 to 490, y 96 to
    // 124.
    return getRowBounds (row).removeFromRight (keyButtonWidth).reduced (0, 8);
}

void AddedPanel::List::paint (juce::Graphics& g)
{
    // Rows that are scrolled out of view are skipped. The inset is added back so that the test
    // covers the full width.
    for (auto row = 0; row < owner.getNumEntries(); ++row)
        if (g.clipRegionIntersects (getRowBounds (row).expanded (rowInset, 0)))
            paintRow (g, row);
}

void AddedPanel::List::paintRow (juce::Graphics& g, int row) const
{
    const auto entry = owner.getEntry (row);
    const auto area = getRowBounds (row);
    const auto button = getKeyButtonBounds (row);

    const auto source = keySourceText (entry);
    const auto sourceFont = uiFont (12.0f, Weight::medium);
    // With the button at x 350 this ends at 342. A source text 60 wide then stops the name at 274;
    // a short one leaves it the limit of 304.
    const auto sourceArea = area.withRight (button.getX() - 8);

    // A long name stops short of the source text, which is wider than the gap that it leaves otherwise.
    const auto nameRight =
        std::min (button.getX() - 46, sourceArea.getRight() - juce::roundToInt (textWidth (sourceFont, source)) - 8);

    if (row > 0)
        cards::drawHairline (g, area);

    drawText (g, entry.name, uiFont (14.0f, Weight::semiBold), palette::ink, area.withRight (nameRight),
              juce::Justification::centredLeft, Overflow::ellipsis);
    drawText (g, source, sourceFont, palette::muted, sourceArea, juce::Justification::centredRight);

    drawKeyCapBody (g, button.toFloat(), { .cornerRadius = 9.0f, .travel = keyButtonBase, .flat = true });
    drawText (g, keyNameOrNoKey (entry.key), uiFont (13.0f, Weight::semiBold),
              entry.key ? palette::ink : palette::faint, button.withTrimmedRight (18), juce::Justification::centred);
    drawGlyphCached (g, Glyph::chevron, juce::Rectangle (button.getRight() - 20, button.getY() + 10, 9, 9).toFloat(),
                     palette::muted);
}

void AddedPanel::List::mouseUp (const juce::MouseEvent& event)
{
    // A y of 100 gives row 2. One slightly above the list rounds to row 0, but the test of the
    // button's bounds turns it away.
    const auto row = event.y / rowHeight;

    // The row is checked before its entry is read. The negative trim adds the 2 units of the key's
    // base, so a click on that edge counts as well.
    if (! owner.sheets.isOpen() || ! juce::isPositiveAndBelow (row, owner.getNumEntries())
        || ! getKeyButtonBounds (row).withTrimmedBottom (-keyButtonBase).contains (event.getPosition()))
        return;

    const auto entry = owner.getEntry (row);
    const auto pointer = juce::Rectangle (1, 1).withPosition (event.getScreenPosition());

    // The target is the whole list, so the pointer's spot is set after it; the other way round,
    // withTargetComponent() would replace the spot with the list's bounds.
    owner.chooseKey (juce::StringArray (entry.id), entry.key,
                     juce::PopupMenu::Options().withTargetComponent (this).withTargetScreenArea (pointer));
}
} // namespace tavrel::ui
