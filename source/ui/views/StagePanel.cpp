/*
 * Shows the selected vocal and passes each change of profile, amount, pitch, direction or mark to
 * App. Handlers read App's state at the moment of the click, and refresh() sets the controls from
 * that state again. tick() updates the strip, the play key and the download bar between refreshes.
 * The heading, profile line and hint are painted by the panel itself, in areas that resized()
 * sets, so they need a layout before they can appear.
 */
#include "ui/views/StagePanel.h"

#include "library/App.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr int margin = 24;
constexpr int markKeySize = 34;
constexpr int knobSize = 148;
constexpr int playKeySize = 46;
constexpr int editKeyGap = 10;

/** The chooser's items after "Original", in the order of StyleProfile. */
constexpr std::array profileDescriptions {
    "warm tape, a plate, gently squeezed",          "bright and glossy, chorus and a big digital verb",
    "an old gospel record, crackle and warm grain", "underwater. The filter closes as you turn it up",
    "tube drive, a mid push, a phaser and a hall",
};

// Item 0 is no StyleProfile, so profile p sits at item p + 1. chooseProfile() and
// refreshControls() both rely on that shift.
constexpr int originalItem = 0;

/** A profile that is chosen while the knob is at 0 would not be heard. */
constexpr float firstAmount = 0.5f;

juce::StringArray profileItems()
{
    juce::StringArray items { "Original" };

    // The descriptions set the number of items, so a new profile needs a description here before
    // it can be chosen.
    for (size_t profile = 0; profile < profileDescriptions.size(); ++profile)
        items.add (displayName ((StyleProfile) profile));

    return items;
}

// Built in the same order as profileItems(), so that each tooltip lands on its own item.
juce::StringArray profileTooltips()
{
    juce::StringArray tooltips { "The vocal as it is" };

    for (size_t profile = 0; profile < profileDescriptions.size(); ++profile)
        tooltips.add (displayName ((StyleProfile) profile) + ": " + profileDescriptions[profile]);

    return tooltips;
}
} // namespace

StagePanel::StagePanel (App& appToShow, Account& accountToShow)
    : View (appToShow, accountToShow), profileChooser (profileItems(), 12.5f, 9.0f)
{
    setUpProfileControls();
    setUpPlayControls();
    setUpMarkKeys();

    for (auto* child :
         std::initializer_list<Component*> { &strip, &amountKnob, &profileChooser, &playKey, &pitchStepper, &reverseKey,
                                             &noReverbKey, &favouriteKey, &downloadBar, &usedKey })
        addAndMakeVisible (child);
}

void StagePanel::setUpProfileControls()
{
    amountKnob.setTitle ("How much");
    amountKnob.setTooltip ("How much of the profile. Drag to change. Double-click for the original");
    // The knob works in percent and App in fractions: 50 on the knob becomes an amount of 0.5.
    amountKnob.onChange = amountKnob.onChangeEnd = [this] (float percent) { app.setAmount (percent / 100.0f); };

    profileChooser.setColumns (3);
    profileChooser.setDescriptions (profileTooltips());
    profileChooser.setTooltip ("Choose a profile. It changes while it plays");
    profileChooser.onChange = [this] (int item) { chooseProfile (item); };

    noReverbKey.setTooltip ("Keep the colour, lose the reverb");
    noReverbKey.onClick = [this] { app.setNoReverb (! app.getState().noReverb); };
}

void StagePanel::setUpPlayControls()
{
    playKey.setTitle ("Play");
    playKey.setTooltip ("Play or stop (space bar)");
    playKey.onClick = [this] { app.togglePlay(); };

    pitchStepper.setTooltip ("Move the pitch up or down a semitone");
    // Steps from the value App holds now: at 2 semitones, a step of -1 asks for 1.
    pitchStepper.onStep = [this] (int step) { app.setSemitones (app.getState().settings.semitones + step); };

    reverseKey.onClick = [this] { app.setReverse (! app.getState().settings.reverse); };
}

void StagePanel::setUpMarkKeys()
{
    favouriteKey.setTitle ("Favourite");
    favouriteKey.onClick = [this] { app.toggleFavourite (app.getState().vocal); };

    usedKey.setTitle ("Mark as used");
    // The vocal is read on the click, so the handler needs no renewal when the selection changes.
    usedKey.onClick = [this] { app.setUsed (app.getState().vocal, ! app.isUsed (app.getState().vocal)); };
}

// Item 3 becomes profile 2. "Original" only sets the amount to 0 and leaves the chosen profile in
// the state.
void StagePanel::chooseProfile (int item)
{
    if (item == originalItem)
        return app.setAmount (0.0f);

    app.setProfile ((StyleProfile) (item - 1));

    // An amount above 0 survives the change of profile: 0.3 stays 0.3.
    if (app.getState().amount <= 0.0f)
        app.setAmount (firstAmount);
}

void StagePanel::refresh()
{
    refreshTexts();
    refreshControls();
    refreshMarkKeys();
    refreshPlayKey();
    strip.refresh();
    downloadBar.refresh();
}

void StagePanel::refreshTexts()
{
    // The new heading is stored before the comparison decides on a repaint, so an unchanged text
    // costs no painting.
    if (const auto latest = StageHeading::of (app); std::exchange (heading, latest) != latest)
        repaint (titleArea.getUnion (subtitleArea).expanded (2));

    if (const auto latest = ProfileLine::of (app); std::exchange (profileLine, latest) != latest)
        repaint (profileLineArea);
}

void StagePanel::refreshControls()
{
    const auto& state = app.getState();

    // Sent without notification, or the refresh would come back through onChange as a change made
    // by the user.
    amountKnob.setValue (state.amount * 100.0f, juce::dontSendNotification);
    // At amount 0 "Original" is selected whatever profile is stored. Profile 2 at 0.5 selects item
    // 3.
    profileChooser.setSelected (state.amount <= 0.0f ? originalItem : (int) state.profile + 1);
    noReverbKey.setSwitchedOn (state.noReverb);
    pitchStepper.setValue (state.settings.semitones);
    reverseKey.setSwitchedOn (state.settings.reverse);
    reverseKey.setTooltip (state.settings.reverse ? "Playing backwards. Click to play it forwards"
                                                  : "Play it backwards");

    // The handlers of these controls use the state without checking for a selection, so they are
    // disabled while there is none.
    for (auto* control : std::initializer_list<Component*> { &amountKnob, &profileChooser, &playKey, &pitchStepper,
                                                             &reverseKey, &noReverbKey, &favouriteKey, &usedKey })
        control->setEnabled (app.getSelected() != nullptr);
}

void StagePanel::refreshMarkKeys()
{
    const auto* vocal = app.getSelected();

    favouriteKey.setVisible (vocal != nullptr);
    usedKey.setVisible (vocal != nullptr);

    // The lines below read the vocal's id, so with no selection the two keys are just hidden.
    if (vocal == nullptr)
        return;

    const auto favourite = app.isFavourite (vocal->id);
    favouriteKey.setGlyph (favourite ? Glyph::heartFilled : Glyph::heart,
                           favourite ? std::optional (palette::accent) : std::nullopt);
    favouriteKey.setTooltip (favourite ? "Remove from Favourites" : "Add to Favourites");

    const auto used = app.isUsed (vocal->id);
    usedKey.setSwitchedOn (used);
    usedKey.setTooltip (used ? "Put it back (U)" : "Mark as used (U)");
}

// Called from tick() as well as refresh(), so the key follows the engine even when nothing
// triggers a refresh.
void StagePanel::refreshPlayKey()
{
    const auto playing = app.getEngine().isStagePlaying();

    playKey.setGlyph (playing ? Glyph::pause : Glyph::play);
    playKey.setLit (playing);
}

void StagePanel::tick()
{
    strip.tick();
    refreshPlayKey();
    downloadBar.advance();
}

void StagePanel::paint (juce::Graphics& g)
{
    // Most paints are for the playhead alone, and laying out text for them would cost more than the strip does.
    if (g.clipRegionIntersects (titleArea.getUnion (subtitleArea)))
        heading.paint (g, titleArea, subtitleArea);

    if (g.clipRegionIntersects (profileLineArea))
        profileLine.paint (g, profileLineArea);

    // Centres the laid-out text vertically in its area, whatever number of lines it took.
    if (g.clipRegionIntersects (hintArea))
        hint.draw (g, hintArea.toFloat().withSizeKeepingCentre ((float) hintArea.getWidth(), hint.getHeight()));
}

void StagePanel::resized()
{
    // A strip of the full width inside the margins: a panel 400 wide gives rows of 352 starting at
    // x = 24.
    const auto row = [this] (int top, int height)
    { return juce::Rectangle (margin, top, getWidth() - 2 * margin, height); };

    favouriteKey.setBounds (row (22, markKeySize).removeFromRight (markKeySize));
    // The mark keys are placed from the right and the title ends 10 before them, so this order
    // matters. At a width of 400 the keys start at 342 and 300, and the title ends at 290.
    usedKey.setBounds (favouriteKey.getBounds().translated (-markKeySize - 8, 0));
    titleArea = row (24, 28).withRight (usedKey.getX() - 10);
    subtitleArea = row (55, 18);

    amountKnob.setBounds (row (76, knobSize).withSizeKeepingCentre (knobSize, knobSize));
    profileLineArea = row (228, 16);
    profileChooser.setBounds (row (250, profileChooser.preferredHeight()));

    auto playRow = row (326, playKeySize);
    // Cuts the key off the row, so the strip gets what is left, less a gap of 12.
    playKey.setBounds (playRow.removeFromLeft (playKeySize));
    strip.setBounds (playRow.withTrimmedLeft (12));

    auto editRow = row (384, 32);
    // Three keys share the row with two gaps: a row of 352 gives (352 - 20) / 3 = 110 for each.
    const auto editKeyWidth = (editRow.getWidth() - 2 * editKeyGap) / 3;

    // Each step cuts off a key and its gap. For the last key the row holds less than that, 112
    // instead of 120, which still covers the key's own 110.
    for (auto* control : std::initializer_list<Component*> { &pitchStepper, &reverseKey, &noReverbKey })
        control->setBounds (editRow.removeFromLeft (editKeyWidth + editKeyGap).withWidth (editKeyWidth));

    hintArea = row (419, 33);
    // Laid out here because the wrapping depends on the width; paint() then only draws the result.
    hint = layOutParagraph ("C3 is your key.", uiFont (11.5f, Weight::medium), palette::muted,
                            (float) hintArea.getWidth(), 1.0f);
    downloadBar.setBounds (row (456, 48));
}
} // namespace tavrel::ui
