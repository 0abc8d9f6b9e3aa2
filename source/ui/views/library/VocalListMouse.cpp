/*
 * Turns mouse events into actions on the rows that VocalList shows. pointAt() keeps the last mouse
 * position, from which the hover look, the cursor and the tooltip are worked out. A press finds
 * the row and its part, acts on the app or the picks, and ends in update(), which brings the
 * screen in line with the result.
 */
#include "ui/views/library/VocalList.h"

#include "ui/theme/TavrelLookAndFeel.h"
#include "ui/views/library/RowMenu.h"

namespace tavrel::ui
{
namespace
{
constexpr float pixelsPerWheelUnit = 240.0f;
} // namespace

void VocalList::mouseDown (const juce::MouseEvent& event)
{
    const auto* row = rowAt (event.getPosition());

    if (row == nullptr)
        return;

    // Copies, because any change to the model replaces the rows.
    const auto id = row->vocalId;
    // A popup click anywhere on a vocal's row opens its menu. On other kinds of row it counts as a
    // click on the part under the mouse.
    const auto part =
        row->kind == RowKind::vocal && event.mods.isPopupMenu() ? RowPart::more : row->partAt (event.getPosition());
    const auto picking = event.mods.isCommandDown() || event.mods.isShiftDown();

    switch (part)
    {
        case RowPart::nothing: break;
        case RowPart::addButton: onAddYourOwn(); break;
        case RowPart::more: showRowMenu (id, event.getScreenPosition()); break;
        case RowPart::heart: app.toggleFavourite (id); break;
        case RowPart::notUsed: app.setUsed (id, false); break;
        // With command or shift held, the play button picks like the rest of the row and leaves
        // playback alone.
        case RowPart::play: picking ? pickRow (id, event.mods) : playRow (id); break;
        case RowPart::body: pickRow (id, event.mods); break;
    }

    // From here on the row pointer must not be used, since this replaces the rows that it leads
    // into.
    update();
}

void VocalList::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // A positive delta moves towards the top: 0.25 takes 60 pixels off the scroll. Running past
    // either end is fine, as update() limits it.
    scroll -= juce::roundToInt (wheel.deltaY * pixelsPerWheelUnit);
    update();
}

juce::String VocalList::getTooltip()
{
    const auto* row = rowAt (lastMouse);
    // lastMouse can be read here because rowAt() finds no row for an empty position.
    return row != nullptr ? rowTooltip (*row, row->partAt (*lastMouse)) : juce::String();
}

void VocalList::pointAt (std::optional<juce::Point<int>> point)
{
    const auto before = std::exchange (lastMouse, point);

    // Both lookups go through the same shown rows, so comparing the pointers tells whether the
    // mouse changed rows. Only then can the hover look differ. Within one row just the part may
    // change, which matters to the cursor alone.
    if (rowAt (before) != rowAt (point))
        update();
    else
        updateCursor();
}

void VocalList::updateCursor()
{
    const auto* row = rowAt (lastMouse);
    const auto isClickable = row != nullptr && row->partAt (*lastMouse) != RowPart::nothing;
    setMouseCursor (isClickable ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
}

void VocalList::playRow (const juce::String& vocalId)
{
    // A click on the vocal that is playing stops it. If it is selected but silent, it is selected
    // again.
    if (vocalId == app.getState().vocal && app.getEngine().isStagePlaying())
        app.stop();
    else
        app.select (vocalId, true);
}

void VocalList::pickRow (const juce::String& vocalId, juce::ModifierKeys modifiers)
{
    // Command is tested first, so command and shift together toggle.
    if (modifiers.isCommandDown())
    {
        picks.toggle (vocalId, app.getState().vocal, rows);
    }
    else if (modifiers.isShiftDown())
    {
        picks.extendTo (vocalId, app.getState().vocal, rows);
    }
    else
    {
        picks.startAt (vocalId);
        playRow (vocalId);
    }
}

void VocalList::showRowMenu (const juce::String& vocalId, juce::Point<int> screenPosition)
{
    // The picks are gathered when the menu opens, and the callback keeps its own copy of the menu
    // because this one is gone by the time an item is chosen.
    const RowMenu menu (app.getLibrary(), vocalId, picks.inListOrder (rows));
    const auto options =
        juce::PopupMenu::Options().withTargetComponent (this).withTargetScreenArea ({ screenPosition, screenPosition });

    showMenu (menu.build (app), options,
              [menu, self = SafePointer<VocalList> (this)] (int item) mutable
              {
                  // The list may have been deleted while the menu was open.
                  if (self == nullptr)
                      return;

                  menu.perform (item, self->app, { self->onRename, [&self] { self->picks.clear(); } });
                  self->update();
              });
}
} // namespace tavrel::ui
