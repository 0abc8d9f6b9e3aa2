/*
 * Builds the menu of a row and carries out what is chosen from it. The constructor settles which
 * own recordings the choice acts on, build() offers items to match, and perform() looks the ids up
 * again, since the library may have changed in between. Playing, favouriting and marking as used
 * concern the clicked vocal alone.
 */
#include "ui/views/library/RowMenu.h"

#include "platform/Launcher.h"
#include "ui/KeyMenu.h"

namespace tavrel::ui
{
namespace
{
enum Item
{
    play = 1,
    toggleFavourite = 2,
    toggleUsed = 3,
    rename = 4,
    showFile = 5,
    remove = 6
};
} // namespace

RowMenu::RowMenu (const Library& library, const juce::String& clickedId, const juce::StringArray& pickedIds)
    : clicked (clickedId)
{
    // Picks count only if the clicked vocal is among them: with A and B picked, a click on C
    // leaves at most C. Catalogue vocals are dropped, so targets can be empty.
    for (const auto& id : pickedIds.contains (clicked) ? pickedIds : juce::StringArray (clicked))
        if (const auto* vocal = library.find (id); vocal != nullptr && vocal->mine)
            targets.add (id);
}

juce::PopupMenu RowMenu::build (const App& app) const
{
    juce::PopupMenu menu;

    // Several recordings share only these two actions. The key menu starts without a current key,
    // as theirs may differ.
    if (targets.size() > 1)
    {
        const juce::String count (targets.size());
        menu.addSubMenu ("Set key for " + count, keyMenu (std::nullopt));
        menu.addItem (Item::remove, "Remove " + count + " from Tavrel");
        return menu;
    }

    menu.addItem (Item::play, "Play");
    menu.addItem (Item::toggleFavourite, app.isFavourite (clicked) ? "Remove from Favourites" : "Add to Favourites");
    menu.addItem (Item::toggleUsed, app.isUsed (clicked) ? "Not used" : "Mark as used");

    if (const auto* recording = targets.isEmpty() ? nullptr : app.getLibrary().find (targets[0]))
    {
        menu.addSeparator();
        menu.addSubMenu ("Set key", keyMenu (recording->key));
        menu.addItem (Item::rename, "Rename...");
        menu.addItem (Item::showFile, "Show the file");
        menu.addItem (Item::remove, "Remove from Tavrel");
    }

    return menu;
}

void RowMenu::perform (int itemId, App& app, const Requests& requests) const
{
    if (app.getLibrary().find (clicked) == nullptr)
        return;

    // The clicked vocal may be one of the catalogue's that was picked along with the recording.
    const auto* recording = app.getLibrary().find (targets[0]);

    // The key menu's ids must stay clear of 1 to 6, because these cases are matched before
    // isKeyMenuItem() is asked.
    switch (itemId)
    {
        case Item::play: app.select (clicked, true); break;
        case Item::toggleFavourite: app.toggleFavourite (clicked); break;
        case Item::toggleUsed: app.setUsed (clicked, ! app.isUsed (clicked)); break;

        case Item::rename:
            if (recording != nullptr)
                requests.rename (targets[0]);
            break;

        case Item::showFile:
            if (recording != nullptr)
                showInFileManager (app.bestFile (*recording));
            break;

        case Item::remove:
            app.removeOwn (targets);
            // The picks would otherwise still name recordings that were just removed.
            requests.clearPicks();
            break;

        default:
            if (isKeyMenuItem (itemId))
                app.setOwnKey (targets, keyOfMenuItem (itemId));
            break;
    }
}
} // namespace tavrel::ui
