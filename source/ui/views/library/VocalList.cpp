/*
 * Scrolls, draws and refreshes the rows of the library panel. update() is the hub: it limits the
 * scroll, builds a Picture of the rows in view, repaints what differs from the last one, then sets
 * the cursor and passes on the ids worth preparing. paint() and the hit tests read that stored
 * Picture, not the model, so a change to the rows, the message or the scroll has no effect on
 * screen until update() runs.
 */
#include "ui/views/library/VocalList.h"

#include "library/App.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"
#include "ui/views/library/RowPainting.h"

namespace tavrel::ui
{
namespace
{
constexpr int sideMargin = 10;
constexpr int bottomMargin = 4;
constexpr int roomBelowRevealedRow = 6;
constexpr int fadeHeight = 16;
// In pixels, before paintScrollMarks() takes 4 off each end, so the drawn thumb is at least 22
// tall.
constexpr float shortestThumb = 30.0f;
} // namespace

VocalList::VocalList (App& appToShow, Account& accountToShow) : app (appToShow), account (accountToShow) {}

void VocalList::setRows (ListRows newRows, std::optional<EmptyMessage> newMessage)
{
    rows = std::move (newRows);
    message = std::move (newMessage);
    // Runs after the move, because the picks are checked against the new rows.
    picks.dropUnlisted (rows);
}

void VocalList::centreIfOutOfView (const juce::String& vocalId)
{
    // A row that is only partly in view counts as out of view. With 300 pixels visible, a row at
    // 500 that is 40 high gives a scroll of 370. A row near the top gives a negative value, which
    // update() brings back to 0.
    if (const auto* row = rows.find (vocalId); row != nullptr && ! view().contains ({ row->y, row->bottom() }))
        scroll = row->y - (visibleHeight() - row->height) / 2;
}

void VocalList::update()
{
    // Comes first, because the picture and the list order both read the scroll. The inner max
    // keeps the upper limit at 0 when the content is shorter than the view.
    scroll = juce::jlimit (0, std::max (0, rows.contentHeight() - visibleHeight()), scroll);
    show (currentPicture());
    updateCursor();
    sendListOrder();
}

void VocalList::tick()
{
    // Looks among the shown rows only, so a selected vocal that is scrolled out of view costs no
    // repaint.
    const auto selected = std::ranges::find_if (shown.rows, &RowLook::selected);

    if (selected == shown.rows.end())
        return;

    // Nothing announces that the stage has started or has come to its end.
    if (selected->playing != app.getEngine().isStagePlaying())
        update();
    else if (selected->playing)
        repaint (RowLayout { selected->bounds }.playArea());
}

bool VocalList::moveSelection (int delta)
{
    const auto* row = rows.neighbour (app.getState().vocal, delta);

    if (row == nullptr)
        return false;

    // Scrolls no further than needed. Downwards it leaves 6 pixels below the row: with 300
    // visible, a row that ends at 700 gives a scroll of 406. For the last row that may be too far,
    // and update() limits it.
    if (const auto top = rows.topWithHeader (*row); top < scroll)
        scroll = top;
    else if (row->bottom() > view().getEnd())
        scroll = row->bottom() - visibleHeight() + roomBelowRevealedRow;

    // A copy, because selecting can rebuild the rows.
    const auto id = row->vocalId;
    app.select (id, true);
    update();
    return true;
}

int VocalList::visibleHeight() const
{
    // Never negative, so a component without a size yet gives an empty view and not a reversed
    // one.
    return std::max (0, getHeight() - bottomMargin);
}

// Searches what is on screen, so a hit matches what the user sees. The pointer leads into
// shown.rows and dangles once show() replaces them. Headers and the bottom margin give null.
const RowLook* VocalList::rowAt (std::optional<juce::Point<int>> point) const
{
    if (point && juce::isPositiveAndBelow (point->y, visibleHeight()))
        for (const auto& row : shown.rows)
            if (row.kind != RowKind::header && row.bounds.contains (*point))
                return &row;

    return nullptr;
}

VocalList::Picture VocalList::currentPicture() const
{
    Picture picture { .message = message, .scroll = scroll, .contentHeight = rows.contentHeight() };
    const auto isPointing = lastMouse && lastMouse->y < visibleHeight();

    for (const auto& row : rows.meeting (view()))
    {
        // From list to component coordinates: a row at 500 with a scroll of 370 lands at 130. A
        // row cut off at the top gets a negative y.
        const juce::Rectangle<int> bounds (sideMargin, row.y - scroll, getWidth() - 2 * sideMargin, row.height);

        // A row without a look is left out, so the picture can hold fewer rows than the range in
        // view.
        if (auto look = lookOf (row, bounds, app, account))
        {
            look->hovered = isPointing && bounds.contains (*lastMouse) && row.kind != RowKind::header && ! look->dimmed;
            look->picked = picks.contains (row.vocalId);
            picture.rows.push_back (std::move (*look));
        }
    }

    return picture;
}

void VocalList::show (Picture picture)
{
    const auto before = std::exchange (shown, std::move (picture));

    // Any of these can move everything. Equal row counts are also what lets the loop below compare
    // the rows by index.
    if (before.scroll != shown.scroll || before.contentHeight != shown.contentHeight || before.message != shown.message
        || before.rows.size() != shown.rows.size())
    {
        repaint();
        return;
    }

    // The union takes in the old area too, or the remains of a larger shadow would stay on screen.
    for (size_t i = 0; i < shown.rows.size(); ++i)
        if (before.rows[i] != shown.rows[i])
            repaint (paintedArea (before.rows[i]).getUnion (paintedArea (shown.rows[i])));
}

void VocalList::sendListOrder()
{
    if (const auto ids = rows.idsWorthPreparing (view()); ids != listOrder)
    {
        // Stored before the call, so that an update() from within it would find nothing new to
        // send.
        listOrder = ids;
        app.setListOrder (ids);
    }
}

void VocalList::paint (juce::Graphics& g)
{
    {
        // The clip must end before the scroll marks are painted: the thumb starts 8 pixels from
        // the right edge, inside the 10 pixels that are clipped away.
        const juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (getLocalBounds().reduced (sideMargin, 0));
        paintMessage (g);

        for (const auto& row : shown.rows)
            paintRow (g, row);
    }

    paintScrollMarks (g);
}

void VocalList::paintMessage (juce::Graphics& g) const
{
    if (! shown.message)
        return;

    // A message can stand above rows that are still listed. With 400 pixels visible the title
    // starts at 140, or at 120 when there are rows.
    const auto liftForAddRow = shown.rows.empty() ? 0 : 20;
    const juce::Rectangle<int> title (40, visibleHeight() / 2 - 60 - liftForAddRow, getWidth() - 80, 24);

    drawText (g, shown.message->title, uiFont (15.0f, Weight::bold), palette::ink, title, juce::Justification::centred);
    drawLines (g, shown.message->subtitle, uiFont (13.0f, Weight::semiBold), palette::muted,
               title.withY (title.getBottom()).withHeight (36), juce::Justification::centredTop, 2);
}

void VocalList::paintScrollMarks (juce::Graphics& g) const
{
    if (shown.scroll > 0)
    {
        const auto fade = getLocalBounds().reduced (sideMargin, 0).withHeight (fadeHeight);
        g.setGradientFill (juce::ColourGradient::vertical (withAlphaByte (palette::capMid, 235),
                                                           withAlphaByte (palette::capMid, 0), fade));
        g.fillRect (fade);
    }

    const auto visible = (float) visibleHeight(), content = (float) shown.contentHeight;

    if (content > visible)
    {
        // With 300 of 1200 pixels visible the thumb is 75 high. At the largest scroll, 900, its y
        // is 225, so it ends exactly at 300. The check above also keeps the divisor above 0.
        const auto height = std::max (shortestThumb, visible * visible / content);
        const auto y = (visible - height) * (float) shown.scroll / (content - visible);
        const juce::Rectangle<float> thumb ((float) getWidth() - 8.0f, y, 4.0f, height);
        fillRounded (g, thumb.reduced (0.0f, 4.0f), 2.0f, withAlphaByte (palette::blueGrey, 46));
    }
}
} // namespace tavrel::ui
