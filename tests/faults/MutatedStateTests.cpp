/*
 * Checks that damaged saved state is read into usable values, and that a plugin restored from it
 * puts out only finite samples. busyState() and bytesOf() make a valid sample, a Mutator damages a
 * copy of it in each round, and isSane() judges what was read. The first test works on
 * ProjectState alone; the second restores the damage into a live plugin and plays a note over it.
 * Both fix the Mutator's seed, so a failing round comes up again when the same rounds run from the
 * start on the same sample.
 */
#include "faults/Allocations.h"
#include "faults/Mutator.h"
#include "faults/Rounds.h"
#include "library/app/AppTest.h"
#include "platform/ValueTrees.h"

namespace tavrel::test
{
namespace
{
/** Every field away from its default, so that damage can reach each of them. */
ProjectState busyState()
{
    ProjectState state { .key = Key { 9, KeyMode::minor }, .vocal = "d-major", .fitToKey = false, .style = "Lo-fi" };
    state.settings = { .semitones = -3,
                       .cents = 12,
                       .trimIn = 0.05,
                       .trimOut = 0.02,
                       .fadeIn = 0.01,
                       .fadeOut = 0.03,
                       .reverse = true,
                       .gainDb = -2.5f };
    state.settings.effects = { .space = 0.4f,
                               .dust = 0.2f,
                               .warmth = 0.6f,
                               .width = 0.8f,
                               .spaceType = SpaceType::plate,
                               .warmthType = WarmthType::tube };
    state.styleEdited = true;
    state.startOn = StartMode::nextBeat;
    state.flipEvery = 3;
    state.keys = true;
    state.uiScale = 1.25f;
    state.list = ListTab::favourites;
    state.profile = StyleProfile::gospel;
    state.amount = 0.7f;
    state.noReverb = true;
    state.oneShot = true;
    state.volumeDb = -4.0f;
    return state;
}

juce::MemoryBlock bytesOf (const ProjectState& state)
{
    juce::MemoryOutputStream out;
    state.toValueTree().writeToStream (out);
    return out.getMemoryBlock();
}

// The range checks are negated on purpose: NaN compares false with everything, so it fails them
// instead of slipping through. gainDb and rate need only be finite. A state without a key passes,
// while a key that is present needs a pc of 0 to 11.
testing::AssertionResult isSane (const ProjectState& state)
{
    const auto& settings = state.settings;
    const auto& effects = settings.effects;
    const auto inRange = [] (auto value, auto low, auto high) { return value >= low && value <= high; };

    for (const auto seconds : { settings.trimIn, settings.trimOut, settings.fadeIn, settings.fadeOut })
        if (! (seconds >= 0.0 && std::isfinite (seconds)))
            return testing::AssertionFailure() << "a trim or fade of " << seconds;

    for (const auto amount : { effects.space, effects.dust, effects.warmth, effects.width, state.amount })
        if (! inRange (amount, 0.0f, 1.0f))
            return testing::AssertionFailure() << "an amount of " << amount;

    if (! inRange (settings.semitones, -ProjectState::maxSemitones, ProjectState::maxSemitones)
        || ! std::isfinite (settings.gainDb) || ! std::isfinite (settings.rate)
        || ! inRange (state.volumeDb, ProjectState::minVolumeDb, ProjectState::maxVolumeDb)
        || ! inRange (state.uiScale, ProjectState::minUiScale, ProjectState::maxUiScale) || state.flipEvery < 1
        || (state.key && ! inRange (state.key->pc, 0, 11)))
        return testing::AssertionFailure() << "a value out of range";

    return testing::AssertionSuccess();
}

class MutatedSavedStates : public AppTest
{
};
} // namespace

TEST (MutatedSavedState, ReadsAsFiniteValuesInRangeThatSaveAsTheyRead)
{
    const auto sample = bytesOf (busyState());
    const auto read = [] (const juce::MemoryBlock& bytes)
    { return ProjectState::fromValueTree (readValueTree (bytes.getData(), bytes.getSize())); };
    // The undamaged sample must read back exactly, or a failure in the rounds could come from
    // plain saving and not from the damage.
    ASSERT_EQ (read (sample), busyState());

    Mutator mutate (1);
    const LargestAllocation allocation;
    auto numRead = 0;

    for (int round = 0; round < rounds (4000); ++round)
    {
        const auto state = read (mutate.tree (sample));
        // A round counts as read if the state differs from the default one. The sample's fields
        // were moved off their defaults, so a single surviving field is enough.
        numRead += state != ProjectState() ? 1 : 0;
        ASSERT_TRUE (isSane (state)) << "round " << round;

        // What is read from damage is saved and read back as it was.
        ASSERT_EQ (ProjectState::fromValueTree (state.toValueTree()), state) << "round " << round;
    }

    // Most of the damage is read, and not merely refused.
    EXPECT_GT (numRead, rounds (4000) / 2);

    EXPECT_LE (allocation.bytes(), mostBytesForOneInput);
}

TEST_F (MutatedSavedStates, ReachTheHostOnlyAsFiniteSound)
{
    app().setKey (cMajor);
    ASSERT_TRUE (selectAndRender ("d-major"));
    app().setAmount (0.5f);
    app().setReverse (true);
    const auto sample = plugin->save();

    Mutator mutate (2);
    const LargestAllocation allocation;

    for (int round = 0; round < rounds (1000); ++round)
    {
        // One plugin takes all the damaged states in turn, so each restore lands on whatever the
        // rounds before it left behind.
        plugin->restore (mutate.tree (sample));
        ASSERT_TRUE (isSane (app().getState())) << "round " << round;

        // A held note and the stage, while the state's renders come and go.
        app().play();
        // Gives 48 to 72. The draw comes from the Mutator's own generator, so adding or dropping
        // one here changes the damage in all later rounds.
        const auto note = 48 + mutate.random.nextInt (25);
        const auto sound = plugin->process (1024, { noteOn (0, note), noteOff (1000, note) });
        ASSERT_TRUE (allFinite (sound)) << "round " << round;
        deliverMessages();
    }

    // The intact sample goes in last: after all the damage the plugin must still get its keys
    // ready and play.
    plugin->restore (sample);
    ASSERT_TRUE (plugin->waitForAllKeys());
    EXPECT_TRUE (allFinite (plugin->hear (60)));
    EXPECT_LE (allocation.bytes(), mostBytesForOneInput);
}
} // namespace tavrel::test
