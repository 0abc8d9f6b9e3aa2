/*
 * Puts the parts of the window together and passes model events, shortcuts and dropped files on to
 * them. Model changes end in refresh(), which first settles whether the library or the update gate
 * is visible and then has the views read the model again. The regular tick takes a lighter path
 * through appTick(). Keys go to an open sheet first, then to the search, and only then to the list
 * and the player.
 */
#include "ui/MainView.h"

#include "platform/AsciiCase.h"
#include "platform/Folders.h"
#include "ui/BaseLayout.h"

namespace tavrel::ui
{
namespace
{
constexpr auto audioExtensions = "wav;aif;aiff;mp3;m4a;flac;ogg";

// Either the typed character or the key code is enough. With the command modifier held the key is
// left to others.
bool isUsedShortcut (const juce::KeyPress& key)
{
    const auto isU = [] (juce::juce_wchar character) { return character == 'u' || character == 'U'; };
    return ! key.getModifiers().isCommandDown()
           && (isU (key.getTextCharacter()) || isU ((juce::juce_wchar) key.getKeyCode()));
}
} // namespace

bool isDroppableAudio (const juce::File& file)
{
    // Case is compared as the import compares it: by the host's locale, "TAKE.AIFF" is no AIFF under Turkish rules.
    return ascii::hasFileExtension (file, audioExtensions);
}

MainView::MainView (App& appToShow, Account& accountToShow) : app (appToShow), account (accountToShow)
{
    setLookAndFeel (&lookAndFeel);
    setWantsKeyboardFocus (true);

    addAndMakeVisible (background);
    addAndMakeVisible (topBar);
    addAndMakeVisible (stage);
    addAndMakeVisible (library);
    // These start hidden. The order of adding is also the order of drawing, so sheets cover the
    // views and tooltips cover the sheets.
    addChildComponent (updateGate);
    addChildComponent (sheets);
    addChildComponent (tooltipWindow);
    tooltipWindow.setOpaque (false);

    for (auto* view : std::initializer_list<View*> { &topBar, &stage, &library, &updateGate, &sheets })
        view->openSheet = [this] (SheetName name, const juce::String& argument) { showSheet (name, argument); };

    updateGate.onShowMyVocals = [this]
    {
        // Set before refresh(), which reads it to hide the gate.
        showMyVocals = true;
        showTab (ListTab::downloaded);
        refresh();
    };

    sheets.onClosed = [this]
    {
        refresh();

        // JUCE allows a component to take the focus only while it is showing, and a sheet can
        // close when the window is not.
        if (isShowing())
            grabKeyboardFocus();
    };

    app.addListener (this);
    account.addListener (*this);

    setSize (baseLayout::width, baseLayout::height);
    refresh();
}

MainView::~MainView()
{
    // No model event may reach a view that is being taken apart. The look and feel is a member,
    // destroyed before the Component base, so it must be let go here.
    account.removeListener (*this);
    app.removeListener (this);
    setLookAndFeel (nullptr);
}

void MainView::resized()
{
    background.setBounds (getLocalBounds());
    topBar.setBounds (baseLayout::topBar);
    stage.setBounds (baseLayout::stage);
    library.setBounds (baseLayout::library);
    updateGate.setBounds (baseLayout::library);
    sheets.setBounds (getLocalBounds());
}

void MainView::refresh()
{
    // Forgotten once no update is required, so that a later requirement brings the gate back. The
    // gate and the library share the same bounds, and exactly one of them is visible.
    showMyVocals = showMyVocals && app.updateRequired();
    updateGate.setVisible (app.updateRequired() && ! showMyVocals);
    library.setVisible (! updateGate.isVisible());

    topBar.refresh();
    stage.refresh();
    library.refresh();
    sheets.refresh();
}

void MainView::appTick()
{
    background.setPlaying (app.getEngine().isAnyPlaying() || app.getEngine().isStagePlaying());

    stage.tick();
    library.tick();
    sheets.tick();
}

void MainView::renderChanged()
{
    stage.refresh();
    library.refresh();
}

void MainView::askToSpend (const juce::String& vocalId)
{
    refresh();
    showSheet (SheetName::spend, vocalId);
}

void MainView::importFinished (const ImportReport& report)
{
    if (! report.added.empty())
    {
        // The tab changes before the selection. One added recording passes true to select(), three
        // pass false with the first one's id. The sheet opens even if none was added, since it
        // also has to report that.
        showTab (ListTab::downloaded);
        app.select (report.added.front().id, report.added.size() == 1);
    }

    refresh();
    showSheet (SheetName::added, {});
}

bool MainView::keyPressed (const juce::KeyPress& key)
{
    if (sheets.isOpen())
        return sheets.keyPressed (key);

    // Checked ahead of the search focus, so it works from inside the search field too. The plain
    // keys below would clash with typing, hence the return in between.
    if (key == juce::KeyPress ('f', juce::ModifierKeys::commandModifier, 0))
    {
        library.focusSearch();
        return true;
    }

    if (library.isSearchFocused())
        return false;

    if (key == juce::KeyPress::escapeKey)
        return library.clearSearch();

    if (key == juce::KeyPress::downKey || key == juce::KeyPress::upKey)
        return library.moveSelection (key == juce::KeyPress::downKey ? 1 : -1);

    if (key == juce::KeyPress::spaceKey)
    {
        app.togglePlay();
        return true;
    }

    // With nothing selected toggleUsed() gives false, and the key counts as unused.
    return isUsedShortcut (key) && toggleUsed();
}

bool MainView::toggleUsed()
{
    if (app.getSelected() == nullptr)
        return false;

    const auto id = app.getState().vocal;
    app.setUsed (id, ! app.isUsed (id));
    return true;
}

bool MainView::isInterestedInFileDrag (const juce::StringArray& paths)
{
    // The render on its way out passes over the window, and released here it is not the user's own recording.
    if (std::ranges::any_of (paths, [this] (const auto& path) { return stage.isDraggingOut (path); }))
        return false;

    return std::ranges::any_of (paths, [] (const auto& path) { return isDroppableAudio (fileAt (path)); });
}

void MainView::filesDropped (const juce::StringArray& paths, int, int)
{
    juce::Array<juce::File> files;

    // Nothing is filtered here: a drop of "take.wav" and "notes.txt" passes both on, so that the
    // import can report the one it leaves out.
    for (const auto& path : paths)
        files.add (fileAt (path));

    if (! files.isEmpty())
        app.importInBackground (files);
}
} // namespace tavrel::ui
