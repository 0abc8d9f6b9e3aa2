/*
 * Shows the settings as rows on a card and writes each change straight to the app. The constructor
 * sets up the controls, connects them and ends with refresh, which reads the app and the account
 * into the controls and rebuilds the rows. Layout then places the controls from those rows, and
 * painting draws labels and values from the same rows, measuring from where layout put the
 * controls. So a change to the rows needs a layout before the next paint, which is the order
 * Sheets::refresh keeps.
 */
#include "ui/sheets/SettingsPanel.h"

#include "library/App.h"
#include "platform/Launcher.h"
#include "platform/Product.h"
#include "ui/sheets/CardTexts.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
// Layout and painting both step down by this height, which is what keeps a label level with its
// controls.
constexpr int rowHeight = 50;
constexpr int controlGap = 8;
} // namespace

SettingsPanel::SettingsPanel (Sheets& host, App& appToShow, Account& accountToShow)
    : Panel (host, appToShow, accountToShow)
{
    title = "Settings";
    accountButton.setTooltip ("Credits, your vocals and your computers, in your browser");

    setUpRowControls();
    connectActions();

    for (auto* child :
         std::initializer_list<juce::Component*> { &startSegments, &tapSwitch, &askSwitch, &changeButton, &showButton,
                                                   &aboutButton, &signButton, &accountButton })
        addAndMakeVisible (child);

    // Comes last because the row labels are copied from the titles set above. It also hides the
    // account button again, which the loop has just made visible, if nobody is signed in.
    refresh();
}

void SettingsPanel::setUpRowControls()
{
    startSegments.setTitle ("Start playing");
    startSegments.setDescriptions ({ "Starts the moment you click", "Waits for the next beat of your song",
                                     "Waits for the next bar of your song" });
    // Layout keeps the size a row control already has and only moves it, so the size has to be
    // settled here.
    startSegments.setSize (startSegments.preferredWidth() + 12, startSegments.preferredHeight());

    tapSwitch.setTitle ("Play the whole phrase on each note");
    tapSwitch.setTooltip ("On: a short tap plays the whole phrase. Off: it plays while you hold the note");
    askSwitch.setTitle ("Ask before using a credit");
    askSwitch.setTooltip ("Check with you before a credit is used");

    changeButton.setTooltip ("Choose the folder Tavrel saves your vocals to");
    showButton.setTooltip ("Open the folder");
    aboutButton.setTooltip ("Version, credits and licences");

    for (auto* key : { &changeButton, &showButton, &aboutButton })
        key->setSize (cards::smallKeyWidth (*key), cards::smallKeyHeight);
}

void SettingsPanel::connectActions()
{
    // The segment index is used as the StartMode value, and refresh casts the other way, so the
    // segments must stay in the order of the enum.
    startSegments.onChange = whileOpen ([this] (int index) { app.setStartOn (static_cast<StartMode> (index)); });
    tapSwitch.onChange = whileOpen ([this] (bool on) { app.setOneShot (on); });
    askSwitch.onChange = whileOpen ([this] (bool on) { app.setAskBeforeSpending (on); });
    changeButton.onClick = whileOpen ([this] { chooseFolder(); });
    showButton.onClick = whileOpen ([this] { showFolder(); });
    aboutButton.onClick = whileOpen ([this] { openOther (SheetName::about); });
    signButton.onClick = whileOpen ([this] { signInOrOut(); });
    accountButton.onClick = whileOpen ([this] { account.openAccountPage(); });
}

void SettingsPanel::refresh()
{
    const auto signedIn = account.isSignedIn();
    // Empty rather than 0 while the profile is unknown, so that the subtitle can tell a missing
    // balance from one that is used up.
    const auto balance = account.isProfileKnown() ? std::optional (account.getProfile().balance) : std::nullopt;
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    subtitle = settingsSubtitle (signedIn, balance, app.downloadedCounts());

    startSegments.setSelected (static_cast<int> (app.getState().startOn));
    tapSwitch.setOn (app.getState().oneShot, false);
    askSwitch.setOn (app.getSettings().askBeforeSpending, false);

    // The two labels differ in width, and the key is measured in layout, so a layout has to follow
    // this change.
    signButton.setLabel (signedIn ? "Sign out" : "Sign in");
    signButton.setStyle (signedIn ? KeyStyle::flat : KeyStyle::primary);
    signButton.setTooltip (signedIn ? "Sign out on this computer" : "Sign in to download vocals");
    accountButton.setVisible (signedIn);

    // Every row needs at least one control, because painting takes the last one as the limit for
    // the value. The first control listed ends up at the right edge: "Show" stands there, with
    // "Change" to its left.
    rows = {
        { startSegments.getTitle(), { &startSegments } },
        { tapSwitch.getTitle(), { &tapSwitch } },
        { askSwitch.getTitle(), { &askSwitch } },
        { "Saves to",
          { &showButton, &changeButton },
          folderText (app.saveFolder().getFullPathName(), home.getFullPathName()) },
        { juce::String (product::name) + " " + product::version, { &aboutButton } },
    };
}

void SettingsPanel::chooseFolder()
{
    const auto useChoice = [this] (const juce::FileChooser& chooser)
    {
        // A cancelled chooser gives an empty file, which leaves the setting alone. So does a
        // folder that can't be created. One that exists already counts as created.
        if (const auto folder = chooser.getResult(); folder != juce::File() && folder.createDirectory().wasOk())
            app.setSaveFolder (folder.getFullPathName());
    };

    // The chooser is a member because launchAsync returns at once, and the chooser has to live
    // until the choice is made.
    folderChooser = std::make_unique<juce::FileChooser> ("Where should Tavrel save your vocals?", app.saveFolder());
    folderChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                                whileOpen (useChoice));
}

void SettingsPanel::showFolder()
{
    const auto folder = app.saveFolder();
    // Made first if it is missing, so that the file manager has a folder to open.
    folder.createDirectory();
    showInFileManager (folder);
}

void SettingsPanel::signInOrOut()
{
    // Signing out is a direct call, but signing in is left to the other card, which starts it when
    // it opens.
    if (account.isSignedIn())
        account.signOut();
    else
        openOther (SheetName::signIn);
}

int SettingsPanel::layout (int top)
{
    rowsTop = top - 6;
    auto area = contentRow (rowsTop, rowHeight * (int) rows.size());

    for (const auto& row : rows)
    {
        auto room = area.removeFromTop (rowHeight);

        for (auto* control : row.controls)
        {
            // Takes the control's width off the right of what is left of the row, then centres the
            // control in the full row height.
            control->setBounds (room.removeFromRight (control->getWidth())
                                    .withSizeKeepingCentre (control->getWidth(), control->getHeight()));
            room.removeFromRight (controlGap);
        }
    }

    // Taking rows off the top leaves the bottom edge of the area in place, so this is 16 below the
    // last row. Five rows starting at 100 end at 350, and the keys start at 366.
    auto keys = contentRow (area.getBottom() + 16, cards::keyHeight);
    signButton.setBounds (keys.removeFromLeft (cards::keyWidth (signButton)));
    accountButton.setBounds (keys.removeFromRight (cards::keyWidth (accountButton)));

    return cards::bottomOfKeys (keys);
}

void SettingsPanel::paintContent (juce::Graphics& g)
{
    const auto labelFont = uiFont (14.0f, Weight::semiBold);
    auto area = contentRow (rowsTop, rowHeight);

    for (const auto& row : rows)
    {
        // The value gets the room from 14 after the label to 12 before the leftmost control, which
        // is the last in the list. A long folder path is cut short there.
        const auto valueArea = area.withTrimmedLeft (juce::roundToInt (textWidth (labelFont, row.label)) + 14)
                                   .withRight (row.controls.back()->getX() - 12);

        cards::drawHairline (g, area);
        drawText (g, row.label, labelFont, palette::ink, area, juce::Justification::centredLeft, Overflow::ellipsis);
        drawText (g, row.value, uiFont (13.0f, Weight::medium), palette::muted, valueArea,
                  juce::Justification::centredRight, Overflow::ellipsis);

        area.translate (0, rowHeight);
    }
}
} // namespace tavrel::ui
