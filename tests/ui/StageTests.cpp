/*
 * Plays, marks, tunes, colours and reverses a vocal through the stage's own controls, then checks
 * the app's state, what the controls show and the samples that the plugin renders. Gestures go in
 * through window(), sound is made as a test calls process() or hear(), and tick() lets the editor
 * catch up before its lights are read. Tests that need sound select a vocal first and wait for its
 * clip. The Waveform tests at the end need no editor.
 */
#include "platform/Folders.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/Wait.h"
#include "support/linux/Editor.h"
#include "ui/views/StagePanel.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using namespace ui;

constexpr int middleC = 60;

class Stage : public EditorTest
{
protected:
    void select (const juce::String& id = "a-minor")
    {
        app().select (id, false);
        ASSERT_TRUE (plugin->waitForClip());
    }

    /** Long enough to be stopped or watched while it plays. */
    void selectLongVocal()
    {
        service.putVocal (standin::steadyVocal ("long", {}, { .seconds = 3.0 }));
        restart();
        select ("long");
    }

    juce::AudioBuffer<float> hearAsRendered()
    {
        EXPECT_TRUE (plugin->waitForClip());
        return plugin->hear (middleC);
    }

    StagePanel& stage() { return get<StagePanel>(); }
    Segmented& chooser() { return test::get<Segmented> (stage()); }
    void chooseProfile (int item) { window().click ({ chooser(), chooser().getSegmentBounds (item).getCentre() }); }
    juce::String profileLine() { return stage().getProfileLine().name + stage().getProfileLine().amount; }

    void step (int direction)
    {
        auto& stepper = get<PitchStepper>();
        window().click ({ stepper, direction < 0 ? 10 : stepper.getWidth() - 10, 16 });
    }
};

TEST_F (Stage, DoesNothingUntilAVocalIsPicked)
{
    EXPECT_EQ (stage().getHeading(), (StageHeading { "Pick a vocal", "Click one on the right to hear it." }));
    EXPECT_EQ (profileLine(), "");
    EXPECT_FALSE (isShown ("Favourite") || isShown ("Mark as used"));

    const auto before = app().getState();

    for (const auto* name : { "Play", "Reverse", "No reverb" })
        click (name);

    chooseProfile (2);
    step (+1);
    window().drag (get ("How much"), { 0, -40 });
    window().click (get<DownloadBar>());

    EXPECT_FALSE (window().pressKey ('u'));
    EXPECT_TRUE (app().getState() == before);
    EXPECT_FALSE (currentSheet());
}

TEST_F (Stage, SpaceAndThePlayKeyStartAndStopTheSound)
{
    selectLongVocal();
    auto& playKey = get<Keycap> ("Play");

    // Each gesture has to work as a toggle: its first use starts the sound and its second stops
    // it, which also leaves the next gesture a silent start.
    const std::function<void()> gestures[] = { [&] { window().pressKey (juce::KeyPress::spaceKey); },
                                               [&] { window().click (playKey); } };

    for (const auto& gesture : gestures)
    {
        gesture();
        EXPECT_GT (levelDb (plugin->process (2048)), -40.0);
        tick();
        EXPECT_TRUE (playKey.isLit());

        gesture();
        // The block in which the stop takes effect may still hold sound, so it is thrown away and
        // the one after it must be silent.
        plugin->process (2048);
        EXPECT_EQ (firstSound (plugin->process()), -1);
        tick();
        EXPECT_FALSE (playKey.isLit());
    }

    EXPECT_FALSE (window().pressKey (juce::KeyPress::spaceKey, juce::ModifierKeys::shiftModifier));
}

TEST_F (Stage, MarksTheVocalByKeyAndByShortcut)
{
    select();

    click ("Add to Favourites");
    EXPECT_TRUE (app().isFavourite ("a-minor"));
    click ("Remove from Favourites");
    EXPECT_FALSE (app().isFavourite ("a-minor"));

    EXPECT_TRUE (window().pressKey ('u'));
    EXPECT_TRUE (app().isUsed ("a-minor"));
    EXPECT_FALSE (window().pressKey ('u', juce::ModifierKeys::ctrlModifier));

    click ("Put it back (U)");
    EXPECT_FALSE (app().isUsed ("a-minor"));

    EXPECT_TRUE (window().pressKey ('u', juce::ModifierKeys::shiftModifier));
    EXPECT_TRUE (get<Keycap> ("Mark as used").isLit());
}

TEST_F (Stage, TheStepperMovesThePitchUpToAnOctave)
{
    select();

    // Three up and one down leave +2 semitones, so 220 Hz becomes 220 * 2^(2/12), about 246.9 Hz,
    // give or take 20 cents.
    for (const auto direction : { +1, +1, +1, -1 })
        step (direction);

    EXPECT_FALSE (app().getState().fitToKey);
    EXPECT_NEAR (centsFrom (220.0 * std::exp2 (2.0 / 12.0), hearAsRendered(), 22050.0), 0.0, 20.0);

    // From +2, twelve more steps would reach 14, but the value stops at 12.
    for (int i = 0; i < 12; ++i)
        step (+1);

    EXPECT_EQ (get<PitchStepper>().getValue(), 12);
}

TEST_F (Stage, TheChooserAndTheKnobColourTheSound)
{
    select();
    const auto original = hearAsRendered();
    EXPECT_EQ (profileLine(), "Original");

    chooseProfile (4);
    EXPECT_EQ (profileLine(), "Lo-fi 50%");

    // Sixty pixels upwards add 30, half a percent for each pixel, and the 80% then stays when
    // another profile is chosen.
    window().drag (get ("How much"), { 0, -60 });
    EXPECT_EQ (profileLine(), "Lo-fi 80%");
    EXPECT_FALSE (sameSamples (hearAsRendered(), original));

    chooseProfile (3);
    EXPECT_EQ (profileLine(), "Gospel 80%");

    // The send is noted first because the second click must bring back this very value. The check
    // that it is above zero keeps the comparison from passing on two zeros.
    const auto send = app().getState().settings.effects.space;
    click ("No reverb");
    EXPECT_EQ (app().getState().settings.effects.space, 0.0f);
    click ("No reverb");
    EXPECT_GT (send, 0.0f);
    EXPECT_EQ (app().getState().settings.effects.space, send);

    window().doubleClick (get ("How much"));
    EXPECT_EQ (chooser().getSelected(), 0);
    EXPECT_TRUE (sameSamples (hearAsRendered(), original));

    // Going back to the first item changes the line to "Original" but leaves the last real profile
    // in the state.
    chooseProfile (5);
    chooseProfile (0);
    EXPECT_EQ (profileLine(), "Original");
    EXPECT_EQ (app().getState().profile, StyleProfile::prog);
}

TEST_F (Stage, ReversePlaysTheEndFirst)
{
    // The level falls from 1.0 to 0.05, about 26 dB, so the loudness of the opening 2000 samples
    // tells which end plays first.
    auto dyingAway = sing ({ .seconds = 0.6, .sampleRate = 22050.0 });
    dyingAway.applyGainRamp (0, dyingAway.getNumSamples(), 1.0f, 0.05f);
    ASSERT_TRUE (window().dropFiles (stage(), { writeAudio (scratch ("Dying.wav"), dyingAway, 22050.0) }));
    ASSERT_TRUE (plugin->waitForClip());
    window().pressKey (juce::KeyPress::escapeKey);
    ASSERT_TRUE (waitForNoSheet());

    app().stop();
    plugin->process (2048);
    const auto forwards = levelDb (excerpt (hearAsRendered(), 0, 2000));

    click ("Play it backwards");
    EXPECT_LT (levelDb (excerpt (hearAsRendered(), 0, 2000)), forwards - 10.0);
    EXPECT_TRUE (get<Keycap> ("Playing backwards. Click to play it forwards").isLit());
}

TEST_F (Stage, SaysWhyAVocalCannotBeHeard)
{
    // It keeps selecting, because a late answer to one of the list's requests changes whether it counts as offline.
    const auto subtitleBecomes = [this] (const juce::String& text)
    {
        // Each try reads the heading that the try before it led to, and selects again only if the
        // text is not there yet.
        return waitUntil (
            [&]
            {
                if (stage().getHeading().subtitle == text)
                    return true;

                app().select ("c-major", false);
                return false;
            });
    };

    // Without its cache, and while no preview can be had, the instance has the sound of no vocal.
    closeEditor();
    // The instance goes before its cache is deleted, and the fault is in place before the next one
    // starts, so no preview can slip in between.
    plugin.reset();
    cacheFolder().deleteRecursively();
    service.addFault (standin::paths::vocal, { .status = 404 });
    restart();

    ASSERT_TRUE (subtitleBecomes ("Preview not ready yet"));
    EXPECT_EQ (stage().getHeading().catalogueNumber, 2);
    EXPECT_FALSE (isShown ("Offline"));

    service.stop();
    ASSERT_TRUE (subtitleBecomes ("You're offline"));
    EXPECT_TRUE (isShown ("Offline"));

    service.setSupported (false);
    ASSERT_TRUE (service.start());
    app().checkVersionGate();
    EXPECT_TRUE (subtitleBecomes ("Update Tavrel to hear this one"));
}

TEST_F (Stage, RepaintsNothingWhileIdleAndLittleWhilePlaying)
{
    selectLongVocal();
    ASSERT_TRUE (plugin->waitForAllKeys());

    // Gives the share of the editor that became dirty during some ticks. Whatever was dirty
    // earlier is taken away first, and the areas are added up: 56 by 600 pixels in an editor of
    // 1120 by 600 would count as 0.05.
    const auto dirtyShareOf = [this] (int ticks)
    {
        window().takeDirtyArea();
        plugin->process (128);
        tick (ticks);

        auto pixels = 0.0;

        for (const auto& area : window().takeDirtyArea())
            pixels += area.getWidth() * area.getHeight();

        return pixels / (editor().getWidth() * editor().getHeight());
    };

    // The waveform's morph and the background's glow each have to end first.
    EXPECT_TRUE (waitUntil ([&] { return dirtyShareOf (10) == 0.0; }));

    account().notifyAccountChanged();
    EXPECT_TRUE (window().takeDirtyArea().isEmpty()) << "A refresh that finds nothing new";

    window().pressKey (juce::KeyPress::spaceKey);
    auto share = 1.0;
    EXPECT_TRUE (waitUntil ([&] { return (share = dirtyShareOf (3)) < 0.05; }));
    EXPECT_GT (share, 0.0);
}

TEST (Waveform, KeepsTheLargestPeakOfEachBin)
{
    // A thousand values make 200 bins of five, and index 504 falls into bin 100 (500 to 504),
    // where the one 0.9 wins over four 0.1s. The other 199 bins stay at 0.1. Of just two values,
    // each fills 100 bins.
    std::vector<float> many (1000, 0.1f);
    many[504] = 0.9f;

    EXPECT_EQ (resamplePeaks (many)[100], 0.9f);
    EXPECT_EQ (std::ranges::count (resamplePeaks (many), 0.1f), 199);
    EXPECT_EQ (std::ranges::count (resamplePeaks (std::vector { 0.2f, 0.7f }), 0.7f), 100);
    EXPECT_THAT (resamplePeaks ({}), testing::IsEmpty());
}

TEST (Waveform, MorphsFromWhereverItIsAndThenRests)
{
    Waveform waveform;
    waveform.morphTo ({ 0.0f }, 0.0);
    EXPECT_FALSE (waveform.step (1.0)) << "There was no shape to start from";

    waveform.morphTo ({ 1.0f }, 1000.0);
    // Halfway through a morph of 240 ms, the easing has already covered 0.946 of the way from 0 to
    // 1.
    EXPECT_TRUE (waveform.step (1120.0));
    EXPECT_NEAR (waveform.getPeaks()[0], 0.946f, 0.002f);

    // A new target in mid-morph starts from the shape on show, so nothing jumps at its first
    // moment.
    waveform.morphTo ({ 0.5f }, 1120.0);
    waveform.step (1120.0);
    EXPECT_NEAR (waveform.getPeaks()[0], 0.946f, 0.002f);

    // The step that reaches the target, 240 ms after 1120, still returns true because it changed
    // the shape; the one after it reports rest.
    EXPECT_TRUE (waveform.step (1360.0));
    EXPECT_EQ (waveform.getPeaks()[0], 0.5f);
    EXPECT_FALSE (waveform.step (1361.0));
}
} // namespace
} // namespace tavrel::test
