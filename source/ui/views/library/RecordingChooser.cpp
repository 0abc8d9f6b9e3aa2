#include "ui/views/library/RecordingChooser.h"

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
    const auto music = juce::File::getSpecialLocation (juce::File::userMusicDirectory);
    return music.isDirectory() ? music : juce::File();
}
} // namespace

void RecordingChooser::addYourOwn (juce::Component& attachedTo)
{
    juce::PopupMenu menu;
    menu.addItem (Item::addFiles, "Add files...");
    menu.addItem (Item::addFolder, "Add a folder...");
    menu.addSeparator();
    menu.addItem (Item::formats, "WAV, AIFF, MP3 or FLAC, up to 30 seconds", false);

    showMenu (std::move (menu), juce::PopupMenu::Options().withTargetComponent (attachedTo),
              [self = juce::WeakReference<RecordingChooser> (this)] (int item)
              {
                  if (self == nullptr)
                      return;

                  if (item == Item::addFiles)
                      self->launch ("Add your own vocals", importWildcard,
                                    Browser::canSelectFiles | Browser::canSelectMultipleItems);
                  else if (item == Item::addFolder)
                      self->launch ("Add a folder of your vocals", {}, Browser::canSelectDirectories);
              });
}

void RecordingChooser::launch (const juce::String& title, const juce::String& patterns, int whatToSelect)
{
    chooser = std::make_unique<juce::FileChooser> (title, startFolder(), patterns);
    chooser->launchAsync (Browser::openMode | whatToSelect,
                          [self = juce::WeakReference<RecordingChooser> (this)] (const juce::FileChooser& finished)
                          {
                              if (const auto files = finished.getResults(); self != nullptr && ! files.isEmpty())
                                  self->app.importInBackground (files);
                          });
}
} // namespace tavrel::ui
