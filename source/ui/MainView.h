#pragma once

#include "library/App.h"
#include "ui/sheets/Sheets.h"
#include "ui/theme/TavrelLookAndFeel.h"
#include "ui/views/Background.h"
#include "ui/views/LibraryPanel.h"
#include "ui/views/StagePanel.h"
#include "ui/views/TopBar.h"
#include "ui/views/UpdateGate.h"

namespace tavrel::ui
{
/** Whether a drag that holds this file is worth taking. The import decides what it adds, and reports the rest. */
bool isDroppableAudio (const juce::File&);

/** Everything that the user sees, always at the base size. It listens to the model for all of its views, and takes the
    window's shortcuts and dropped files. */
class MainView final : public juce::Component,
                       public juce::FileDragAndDropTarget,
                       private App::Listener,
                       private Account::Listener
{
public:
    MainView (App&, Account&);
    ~MainView() override;

    /** Has the background drawn ahead of the first paint, for this many pixels per unit. */
    void prepareBackground (float scale) { background.prepare (scale); }

    void showTab (ListTab tab) { library.setTab (tab); }
    void showSheet (SheetName name, const juce::String& argument) { sheets.show (name, argument); }
    void hideTooltip() { tooltipWindow.hideTip(); }

    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    bool isInterestedInFileDrag (const juce::StringArray& paths) override;
    void filesDropped (const juce::StringArray& paths, int x, int y) override;

private:
    void refresh();
    bool toggleUsed();

    void appChanged() override { refresh(); }
    void accountChanged() override { refresh(); }
    void appTick() override;
    void renderChanged() override;
    void askToSpend (const juce::String& vocalId) override;
    void importFinished (const ImportReport&) override;

    App& app;
    Account& account;
    TavrelLookAndFeel lookAndFeel;

    Background background;
    TopBar topBar { app, account };
    StagePanel stage { app, account };
    LibraryPanel library { app, account };
    UpdateGate updateGate { app, account };
    Sheets sheets { app, account };

    // As a child it is scaled with the window, stays inside it and can have transparent corners.
    juce::TooltipWindow tooltipWindow { nullptr, 600 };

    /** The user has asked for the library although an update is required. */
    bool showMyVocals = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainView)
};
} // namespace tavrel::ui
