/*
 * Turns the state of one instance into a juce::ValueTree and back. Writing gives each field a
 * property of its own and puts the vocal's edits in a child tree; reading starts from the
 * defaults, takes over what the tree holds and clamps numbers to their ranges. The two directions
 * meet only in the property names, so a name changed on one side alone loses that value on
 * loading. Saves of earlier formats are recognised by their format number or by properties that
 * are no longer written.
 */
#include "library/model/ProjectState.h"

#include "platform/Product.h"
#include "platform/Values.h"

#include <algorithm>

namespace tavrel
{
namespace
{
// Names the child tree both when it is written and when it is looked up.
constexpr auto settingsType = "Settings";

// "startOn" is ignored in saves of an earlier format.
constexpr int currentFormat = 2;

constexpr int maxCents = 100;
constexpr float minGainDb = -24.0f;
constexpr float maxGainDb = 12.0f;
constexpr int maxFlipEvery = 4;

// Longer than any phrase, yet a count of samples that fits an int at every sample rate.
constexpr double maxEditSeconds = 3600.0;

double readSeconds (const juce::var& value)
{
    return std::clamp (toDouble (value), 0.0, maxEditSeconds);
}

// Limits an effect value to 0 to 1, so 1.5 becomes 1. The fallback is for values whose default is
// not 0.
float readAmount (const juce::var& value, float fallback = 0.0f)
{
    return std::clamp (toFloat (value, fallback), 0.0f, 1.0f);
}

// Enums are stored as their numbers, so renumbering an enumerator changes what existing projects
// load.
juce::ValueTree settingsToTree (const RenderSettings& settings)
{
    const auto& effects = settings.effects;

    return { settingsType,
             { { "semitones", settings.semitones },
               { "cents", settings.cents },
               { "trimIn", settings.trimIn },
               { "trimOut", settings.trimOut },
               { "fadeIn", settings.fadeIn },
               { "fadeOut", settings.fadeOut },
               { "reverse", settings.reverse },
               { "gainDb", settings.gainDb },
               { "space", effects.space },
               { "dust", effects.dust },
               { "warmth", effects.warmth },
               { "width", effects.width },
               { "spaceType", static_cast<int> (effects.spaceType) },
               { "warmthType", static_cast<int> (effects.warmthType) },
               { "dustType", static_cast<int> (effects.dustType) } } };
}

RenderSettings settingsFromTree (const juce::ValueTree& tree)
{
    RenderSettings settings;
    settings.semitones =
        std::clamp (toInt (tree["semitones"]), -ProjectState::maxSemitones, ProjectState::maxSemitones);
    settings.cents = std::clamp (toInt (tree["cents"]), -maxCents, maxCents);
    settings.trimIn = readSeconds (tree["trimIn"]);
    settings.trimOut = readSeconds (tree["trimOut"]);
    settings.fadeIn = readSeconds (tree["fadeIn"]);
    settings.fadeOut = readSeconds (tree["fadeOut"]);
    // A missing property is a void var, which converts to false.
    settings.reverse = tree["reverse"];
    settings.gainDb = std::clamp (toFloat (tree["gainDb"]), minGainDb, maxGainDb);

    auto& effects = settings.effects;
    effects.space = readAmount (tree["space"]);
    effects.dust = readAmount (tree["dust"]);
    effects.warmth = readAmount (tree["warmth"]);
    // The fallback is the width that RenderSettings starts with, so a save without this property
    // keeps that default.
    effects.width = readAmount (tree["width"], effects.width);
    effects.spaceType = toEnum (tree["spaceType"], SpaceType::hall);
    effects.warmthType = toEnum (tree["warmthType"], WarmthType::tube);
    effects.dustType = toEnum (tree["dustType"], DustType::cassette);
    return settings;
}

// The NaN fallback marks a keyPc that cannot be read as a number. With a plain number as the
// fallback, a missing key would look like a real pitch class.
std::optional<Key> keyFromTree (const juce::ValueTree& tree)
{
    if (! std::isfinite (toDouble (tree["keyPc"], std::numeric_limits<double>::quiet_NaN())))
        return std::nullopt;

    return Key { pitchClassOf (toInt (tree["keyPc"])), modeFromName (tree["keyMode"].toString()) };
}

/** Older saves have a numbered "tab" in place of "list". */
ListTab listFromTree (const juce::ValueTree& tree)
{
    // When a save has both properties, "list" wins.
    if (tree.hasProperty ("list"))
        return listFromName (tree["list"].toString());

    // A number that is neither downloaded nor used ends as the full list, so a damaged value
    // cannot select a tab that does not exist.
    const auto tab = static_cast<ListTab> (toInt (tree["tab"]));
    return tab == ListTab::downloaded || tab == ListTab::used ? tab : ListTab::all;
}

/** Older saves have a numbered "look" in place of "profile". */
std::optional<StyleProfile> profileFromLook (int look)
{
    // No match is an answer too: fromValueTree then turns the amount down to 0 if the save has a
    // look at all.
    switch (look)
    {
        case 1: return StyleProfile::lofi;
        case 2: return StyleProfile::soul70;
        case 3: return StyleProfile::gospel;
        default: return std::nullopt;
    }
}
} // namespace

juce::ValueTree ProjectState::toValueTree() const
{
    juce::ValueTree tree (treeType);
    // The null argument is the undo manager: building the tree records no undo steps.
    const auto set = [&] (const char* name, const juce::var& value) { tree.setProperty (name, value, nullptr); };

    set ("version", product::version);
    // fromValueTree believes "startOn" only when this number is at least 2.
    set ("format", currentFormat);

    // Without a key both properties are left out, which keyFromTree reads back as no key.
    if (key)
    {
        set ("keyPc", key->pc);
        set ("keyMode", modeName (key->mode));
    }

    set ("vocal", vocal);
    set ("fitToKey", fitToKey);
    set ("style", style);
    set ("styleEdited", styleEdited);
    set ("startOn", static_cast<int> (startOn));
    set ("flipEvery", flipEvery);
    set ("keys", keys);
    set ("uiScale", uiScale);
    set ("profile", savedName (profile));
    set ("amount", amount);
    set ("noReverb", noReverb);
    set ("oneShot", oneShot);
    set ("volumeDb", volumeDb);
    set ("list", listName (list));

    tree.appendChild (settingsToTree (settings), nullptr);
    return tree;
}

ProjectState ProjectState::fromValueTree (const juce::ValueTree& tree)
{
    ProjectState state;

    if (! tree.hasType (treeType))
        return state;

    state.key = keyFromTree (tree);
    state.vocal = tree["vocal"].toString();
    // Fields whose default is not false, zero or empty pass that default along. Read with
    // tree["fitToKey"], a missing property would turn the option off.
    state.fitToKey = tree.getProperty ("fitToKey", state.fitToKey);
    state.style = tree.getProperty ("style", state.style).toString();
    state.styleEdited = tree["styleEdited"];
    // Stays within 1 to 4: a saved 0 becomes 1 and a saved 9 becomes 4.
    state.flipEvery = std::clamp (toInt (tree["flipEvery"], state.flipEvery), 1, maxFlipEvery);
    state.keys = tree["keys"];
    state.uiScale = std::clamp (toFloat (tree["uiScale"], state.uiScale), minUiScale, maxUiScale);
    state.list = listFromTree (tree);
    // Must come before the profile is read, since an old look may set the amount back to 0.
    state.amount = readAmount (tree["amount"]);
    state.noReverb = tree["noReverb"];
    state.oneShot = tree["oneShot"];
    state.volumeDb = std::clamp (toFloat (tree["volumeDb"]), minVolumeDb, maxVolumeDb);

    // An earlier format keeps the default start mode even if it has the property.
    if (toInt (tree["format"]) >= currentFormat)
        state.startOn = toEnum (tree["startOn"], StartMode::nextBar);

    // A saved name comes first, then a numbered look: look 2 gives soul70 and keeps the amount
    // that was read. A look without a profile, such as 0, keeps the default profile with amount 0.
    // A save with neither property keeps the default profile and its amount.
    if (const auto named = profileFromSavedName (tree["profile"].toString()))
        state.profile = *named;
    else if (const auto numbered = profileFromLook (toInt (tree["look"])))
        state.profile = *numbered;
    else if (tree.hasProperty ("look"))
        state.amount = 0.0f;

    // A missing child comes back as an invalid tree, and the edits then keep their defaults.
    if (const auto child = tree.getChildWithName (settingsType); child.isValid())
        state.settings = settingsFromTree (child);

    return state;
}
} // namespace tavrel
