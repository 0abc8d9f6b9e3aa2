/*
 * Shows a grid of pitches and a major or minor switch, and writes each choice straight to the
 * app's state. The choosing methods change no field here: refresh reads the key back from the app
 * and updates the keys from it. The pending key fills in whichever half the user did not choose,
 * and keeps its last value while the project has no key.
 */
#include "ui/sheets/KeyPanel.h"

#include "library/App.h"

namespace tavrel::ui
{
namespace
{
constexpr KeyLook pitchKey { .textSize = 15.0f, .cornerRadius = 12.0f };
constexpr int keysPerRow = 6;
constexpr int pitchKeyHeight = 42;
constexpr int keyGap = 9;
constexpr int wellPadding = 13;
} // namespace

KeyPanel::KeyPanel (Sheets& host, App& appToShow, Account& accountToShow) : Panel (host, appToShow, accountToShow)
{
    title = "What key is your beat in?";
    subtitle = { "Vocals in other keys are moved a little to fit it.", "Tavrel remembers it in this project." };

    modeSegments.setDescriptions ({ "Major keys", "Minor keys" });
    // The segment's index is cast to the mode, so the order of the segments must match the values
    // of KeyMode.
    modeSegments.onChange = whileOpen ([this] (int index) { chooseMode (static_cast<KeyMode> (index)); });
    addAndMakeVisible (modeSegments);

    for (const auto* name : pitchNames)
    {
        // The index doubles as the pitch class, so the names must run upwards in semitones from C.
        const auto pc = keyButtons.size();
        auto& key = *keyButtons.add (std::make_unique<Keycap> (name, pitchKey));

        key.onClick = whileOpen ([this, pc] { choosePitchClass (pc); });
        addAndMakeVisible (key);
    }

    doneButton.onClick = [this] { sheets.close(); };
    addAndMakeVisible (doneButton);

    noKeyButton.setTooltip ("No key: one plain A to Z list, nothing is moved");
    noKeyButton.onClick = whileOpen ([this] { chooseNoKey(); });
    // Added hidden, since refresh shows it only while there is a key to remove.
    addChildComponent (noKeyButton);

    refresh();
}

void KeyPanel::refresh()
{
    const auto& projectKey = app.getState().key;
    // Without a project key the old value stays, so the arrows and the mode switch still have a
    // place to start.
    pendingKey = projectKey.value_or (pendingKey);

    modeSegments.setSelected (static_cast<int> (pendingKey.mode));
    noKeyButton.setVisible (projectKey.has_value());

    // Compares with the project's key and not the pending one, so no pitch is lit while none is
    // set.
    for (auto pc = 0; pc < keyButtons.size(); ++pc)
        keyButtons[pc]->setLit (projectKey && projectKey->pc == pc);
}

void KeyPanel::choosePitchClass (int semitonesFromC)
{
    // The left arrow at pitch class 0 passes -1, so the number goes through pitchClassOf before it
    // becomes part of a key.
    app.setKey (Key { pitchClassOf (semitonesFromC), pendingKey.mode });
}

void KeyPanel::chooseMode (KeyMode mode)
{
    // This sets a key even if the project had none: from the initial pending key, Major gives
    // pitch class 0 in major.
    app.setKey (Key { pendingKey.pc, mode });
}

void KeyPanel::chooseNoKey()
{
    app.setKey (std::nullopt);
    sheets.close();
}

bool KeyPanel::handleKey (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::leftKey)
        choosePitchClass (pendingKey.pc - 1);
    else if (key == juce::KeyPress::rightKey)
        choosePitchClass (pendingKey.pc + 1);
    else if (key == juce::KeyPress::upKey || key == juce::KeyPress::downKey)
        chooseMode (pendingKey.mode == KeyMode::minor ? KeyMode::major : KeyMode::minor);
    else if (key == juce::KeyPress::returnKey)
        sheets.close();
    else
        return false;

    return true;
}

int KeyPanel::layout (int top)
{
    const auto modeRow = contentRow (top, modeSegments.preferredHeight());
    modeSegments.setBounds (modeRow.withSizeKeepingCentre (modeSegments.preferredWidth(), modeRow.getHeight()));

    keysArea = contentRow (modeRow.getBottom() + 14, 2 * (wellPadding + pitchKeyHeight) + keyGap);

    const auto grid = keysArea.reduced (wellPadding);
    // One gap is added to the width because the last column has none after it. In a card 540 wide
    // the grid is 466, so the step is 475 / 6 = 79.17 and a key is 70 wide. Pitch class 7 falls in
    // column 1 of row 1, at 79 across and 51 down.
    const auto step = (float) (grid.getWidth() + keyGap) / keysPerRow;

    for (auto pc = 0; pc < keyButtons.size(); ++pc)
        keyButtons[pc]->setBounds (grid.getX() + (int) std::lround ((float) (pc % keysPerRow) * step),
                                   grid.getY() + pc / keysPerRow * (pitchKeyHeight + keyGap),
                                   juce::roundToInt (step) - keyGap, pitchKeyHeight);

    const auto keys = contentRow (keysArea.getBottom() + 18, cards::keyHeight);
    const auto doneWidth = std::max (cards::keyWidth (doneButton), cards::minDoneKeyWidth);

    // Centred on the whole row, whatever the "No key" button at the left takes up, so it does not
    // move when that button appears.
    doneButton.setBounds (keys.withSizeKeepingCentre (doneWidth, keys.getHeight()));
    noKeyButton.setBounds (keys.withWidth (cards::smallKeyWidth (noKeyButton)).reduced (0, 6));

    return cards::bottomOfKeys (keys);
}

void KeyPanel::paintContent (juce::Graphics& g)
{
    cards::drawCardWell (g, keysArea, 20.0f);
}
} // namespace tavrel::ui
