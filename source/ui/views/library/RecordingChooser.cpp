/*
 * Lets the user choose recordings or a folder and hands the choice to the app for a background
 * import. A menu decides between the two, launch() opens the system's chooser or JUCE's own
 * dialog, and both end in import(). Each step finishes in a later callback, so the callbacks hold
 * a weak reference and do nothing once this object has gone.
 */
#include "ui/views/library/RecordingChooser.h"

#include "library/store/Import.h"
#include "platform/ChooserPatterns.h"
#include "ui/theme/TavrelLookAndFeel.h"

namespace tavrel::ui
{
namespace
{
using Browser = juce::FileBrowserComponent;

enum Item
{
    addFiles = 1,
    addFolder = 2,
    formats = 3
};

juce::File startFolder()
{
    // An empty File leaves the starting place to the chooser when there is no music folder.
    const auto music = juce::File::getSpecialLocation (juce::File::userMusicDirectory);
    return music.isDirectory() ? music : juce::File();
}

bool choosesFiles (int whatToSelect)
{
    return (whatToSelect & Browser::canSelectFiles) != 0;
}

/** Lists what the import takes. JUCE's own filter compares by the locale's case: under Turkish rules it hides
    TAKE.AIFF, and under any UTF-8 locale it lists x.AİFF, which the import refuses. */
class RecordingFilter final : public juce::FileFilter
{
public:
    // When a folder is being chosen no files are listed at all, only directories, which stay open
    // to browsing in either mode.
    explicit RecordingFilter (bool listsFiles) : FileFilter ("WAV, AIFF, MP3 or FLAC"), listsFiles (listsFiles) {}

    bool isFileSuitable (const juce::File& file) const override { return listsFiles && hasImportableExtension (file); }
    bool isDirectorySuitable (const juce::File&) const override { return true; }

private:
    const bool listsFiles;
};
} // namespace

/** JUCE's own dialog, as juce::FileChooser shows it where the system has no chooser, with the import's own filter. */
class RecordingChooser::OwnDialog
{
public:
    // The browser keeps a pointer to the filter and the box a reference to the browser, so the
    // members must stay declared in this order: they are built from first to last and destroyed
    // from last to first.
    OwnDialog (const juce::String& title, int flags)
        : filter (choosesFiles (flags)),
          browser (flags, startFolder(), &filter, nullptr),
          box (title, {}, browser, false, browser.findColour (juce::AlertWindow::backgroundColourId))
    {
    }

    juce::Array<juce::File> chosen() const
    {
        juce::Array<juce::File> files;

        for (auto index = 0; index < browser.getNumSelectedFiles(); ++index)
            files.add (browser.getSelectedFile (index));

        return files;
    }

    RecordingFilter filter;
    juce::FileBrowserComponent browser;
    juce::FileChooserDialogBox box;
};

RecordingChooser::RecordingChooser (App& appToAddTo) : app (appToAddTo) {}

// Defined here, where OwnDialog is a complete type, because the unique_ptr has to be able to
// delete it.
RecordingChooser::~RecordingChooser() = default;

void RecordingChooser::addYourOwn (juce::Component& attachedTo)
{
    juce::PopupMenu menu;
    menu.addItem (Item::addFiles, "Add files...");
    menu.addItem (Item::addFolder, "Add a folder...");
    menu.addSeparator();
    // Disabled, so it only informs and can't be chosen.
    menu.addItem (Item::formats, "WAV, AIFF, MP3 or FLAC, up to 30 seconds", false);

    showMenu (std::move (menu), juce::PopupMenu::Options().withTargetComponent (attachedTo),
              [self = juce::WeakReference<RecordingChooser> (this)] (int item)
              {
                  if (self == nullptr)
                      return;

                  // Closing the menu without a choice gives 0, which matches neither branch.
                  if (item == Item::addFiles)
                      self->launch ("Add your own vocals", Browser::canSelectFiles | Browser::canSelectMultipleItems);
                  else if (item == Item::addFolder)
                      self->launch ("Add a folder of your vocals", Browser::canSelectDirectories);
              });
}

void RecordingChooser::launch (const juce::String& title, int whatToSelect)
{
    const auto flags = Browser::openMode | whatToSelect;

    if (! hasSystemFileChooser())
    {
        // The member keeps the dialog alive after this method returns, since enterModalState()
        // doesn't wait for the user and isn't asked to delete the box.
        ownDialog = std::make_unique<OwnDialog> (title, flags);
        ownDialog->box.centreWithDefaultSize (nullptr);
        ownDialog->box.enterModalState (true, juce::ModalCallbackFunction::create (
                                                  [self = juce::WeakReference<RecordingChooser> (this)] (int result)
                                                  {
                                                      if (self == nullptr)
                                                          return;

                                                      // The box only leaves its modal state, and would stay on the
                                                      // screen with buttons that no longer do anything.
                                                      const auto dialog = std::move (self->ownDialog);

                                                      // A result of 0 means the dialog was cancelled. The
                                                      // files must be read before the local pointer goes
                                                      // out of scope and destroys the browser that knows
                                                      // them.
                                                      if (dialog != nullptr && result != 0)
                                                          self->import (dialog->chosen());
                                                  }));
        return;
    }

    const auto patterns = choosesFiles (whatToSelect) ? chooserPatterns (importableExtensions()) : juce::String();
    // Kept in a member because a FileChooser must outlive its asynchronous launch; destroying it
    // early would end the dialog.
    chooser = std::make_unique<juce::FileChooser> (title, startFolder(), patterns);
    chooser->launchAsync (flags,
                          [self = juce::WeakReference<RecordingChooser> (this)] (const juce::FileChooser& finished)
                          {
                              if (self != nullptr)
                                  self->import (finished.getResults());
                          });
}

void RecordingChooser::import (const juce::Array<juce::File>& files)
{
    // A cancelled system chooser reports no files, so this also covers cancelling.
    if (! files.isEmpty())
        app.importInBackground (files);
}
} // namespace tavrel::ui
