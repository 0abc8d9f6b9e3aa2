/*
 * Checks that the saved state of a project survives being read and written again, and that old,
 * absurd or foreign trees still give usable values. Each case builds a tree, mostly from XML text
 * through savedTree, and sends it through ProjectState by way of restored. What comes out is
 * compared as XML, by property or as settings. The trees read from XML hold their values as text,
 * just as a saved project would give them.
 */
#include "library/model/ProjectState.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
// Both arguments are pasted into the XML as they are, so they must be well-formed attributes with
// their quotes.
juce::ValueTree savedTree (const juce::String& attributes, const juce::String& settings = {})
{
    return juce::ValueTree::fromXml ("<TavrelState " + attributes + "><Settings " + settings + "/></TavrelState>");
}

juce::String xmlOf (const juce::ValueTree& tree)
{
    return tree.toXmlString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

// One trip in and out. Reading is where values get repaired, so the result shows what a load
// followed by a save would store.
juce::ValueTree restored (const juce::ValueTree& tree)
{
    return ProjectState::fromValueTree (tree).toValueTree();
}
} // namespace

TEST (ProjectState, KeepsEveryPropertyInItsOrder)
{
    // The properties stand in the order in which they are written, since the comparison below is
    // of text and would fail on a swap. The empty version only holds its place.
    auto tree =
        savedTree (R"(version="" format="2" keyPc="3" keyMode="minor" vocal="v1" fitToKey="0" style="Gospel"
                              styleEdited="1" startOn="2" flipEvery="4" keys="1" uiScale="1.25" profile="gospel"
                              amount="0.75" noReverb="1" oneShot="1" volumeDb="-6.5" list="used")",
                   R"(semitones="-5" cents="40" trimIn="0.1" trimOut="0.2" fadeIn="0.3" fadeOut="0.4" reverse="1"
                              gainDb="-3.0" space="0.125" dust="0.25" warmth="0.375" width="1.0" spaceType="3"
                              warmthType="1" dustType="1")");
    const auto again = restored (tree);
    // The version is written afresh on each save, so it is taken over from the result. Setting a
    // property that exists leaves it where it is in the order.
    tree.setProperty ("version", again["version"], nullptr);

    EXPECT_EQ (xmlOf (again), xmlOf (tree));
    // The XML would look the same if the values had stayed text, so their types are checked
    // separately.
    EXPECT_TRUE (again["keyPc"].isInt() && again["oneShot"].isBool() && again["uiScale"].isDouble());
}

TEST (ProjectState, ReadsOlderSavesAndClampsTheRest)
{
    // A startOn from format 1 is not carried over. The older tab and look only count where list or
    // profile is absent or unknown: jazz gives way to look 1, prog does not. A keyMode without a
    // keyPc is dropped. Pitch classes wrap instead of being clamped: 14 is 2, and -2147483648
    // leaves -8 after division by 12, which is 4.
    const std::tuple<const char*, const char*, juce::var> cases[] = { { "format='1' startOn='2'", "startOn", 0 },
                                                                      { "format='2' startOn='9'", "startOn", 2 },
                                                                      { "flipEvery='0'", "flipEvery", 1 },
                                                                      { "flipEvery='9'", "flipEvery", 4 },
                                                                      { "uiScale='2'", "uiScale", 1.6f },
                                                                      { "volumeDb='-1e300'", "volumeDb", -100.0 },
                                                                      { "tab='3'", "list", "used" },
                                                                      { "tab='1'", "list", "all" },
                                                                      { "tab='3' list='favourites'", "list",
                                                                        "favourites" },
                                                                      { "look='1' profile='jazz'", "profile", "lofi" },
                                                                      { "look='3'", "profile", "gospel" },
                                                                      { "look='1' profile='prog'", "profile", "prog" },
                                                                      { "look='5' amount='1'", "amount", 0.0 },
                                                                      { "look='2' amount='7'", "amount", 1.0 },
                                                                      { "keyMode='minor'", "keyMode", {} },
                                                                      { "keyPc='14'", "keyPc", 2 },
                                                                      { "keyPc='-2147483648'", "keyPc", 4 } };

    // Compared as text, because the values differ in type and a property that was dropped then
    // equals the empty var.
    for (const auto& [attributes, property, expected] : cases)
        EXPECT_EQ (restored (savedTree (attributes))[property].toString(), expected.toString()) << attributes;
}

TEST (ProjectState, AbsurdEditsComeBackInRange)
{
    // These numbers are far beyond what an int or a float can hold, so they have to be clamped
    // before they are narrowed.
    const auto settings = ProjectState::fromValueTree (savedTree ({}, R"(semitones="1e300" cents="-500" trimIn="1e300"
        fadeOut="-1e300" gainDb="99" space="1e30" dust="-4" spaceType="5")"))
                              .settings;

    // fadeOut and dust are not named because the lower end of their range, where they land, is
    // also their default. spaceType 5 ends at the last type it may have, hall.
    EXPECT_EQ (settings, (RenderSettings { .semitones = 12,
                                           .cents = -100,
                                           .trimIn = 3600.0,
                                           .gainDb = 12.0f,
                                           .effects = { .space = 1.0f, .spaceType = SpaceType::hall } }));
}

TEST (ProjectState, NonFiniteNumbersAndOtherTreesGiveTheDefaults)
{
    const auto defaults = ProjectState().toValueTree();

    for (const auto bad : { std::nan (""), HUGE_VAL, -HUGE_VAL })
    {
        // The copy keeps the defaults intact for the comparison, as a ValueTree is only a handle
        // on shared data. keyPc is set by hand so that it is covered even where the defaults carry
        // no key.
        auto tree = defaults.createCopy().setProperty ("keyPc", bad, nullptr);

        // The nodes are handles too, so writing to them changes the tree. Flags and texts are
        // passed over; only the numbers are spoiled.
        for (auto node : { tree, tree.getChild (0) })
            for (auto index = 0; index < node.getNumProperties(); ++index)
                if (const auto name = node.getPropertyName (index); node[name].isInt() || node[name].isDouble())
                    node.setProperty (name, bad, nullptr);

        EXPECT_EQ (xmlOf (restored (tree)), xmlOf (defaults));
    }

    // The type of the tree decides: under another name even a valid vocal property is ignored.
    EXPECT_EQ (xmlOf (restored ({ "Other", { { "vocal", "v1" } } })), xmlOf (defaults));
    EXPECT_EQ (xmlOf (restored (savedTree ({}))), xmlOf (defaults));
}
} // namespace tavrel::test
