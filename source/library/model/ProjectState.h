#pragma once

#include "audio/effects/StyleProfile.h"
#include "audio/engine/StartMode.h"
#include "audio/render/RenderSettings.h"
#include "library/model/Key.h"
#include "library/model/ListTab.h"

#include <juce_data_structures/juce_data_structures.h>

namespace tavrel
{
/** What the host saves of one instance in its project. */
struct ProjectState
{
    static constexpr auto treeType = "TavrelState";

    static constexpr int maxSemitones = 12;
    static constexpr float minUiScale = 0.8f;
    static constexpr float maxUiScale = 1.6f;
    static constexpr float minVolumeDb = -100.0f;
    static constexpr float maxVolumeDb = 6.0f;

    /** The key of the user's beat. */
    std::optional<Key> key;

    /** The selected vocal's id, and its edits. */
    juce::String vocal;
    RenderSettings settings;

    bool fitToKey = true;
    juce::String style = "Clean";

    /** The effect values were changed by hand after the profile set them. */
    bool styleEdited = false;

    StartMode startOn {};
    int flipEvery = 2;
    bool keys = false;
    float uiScale = 1.0f;
    ListTab list = ListTab::all;
    StyleProfile profile {};
    float amount = 0.0f;
    bool noReverb = false;
    bool oneShot = false;
    float volumeDb = 0.0f;

    juce::ValueTree toValueTree() const;

    /** Reads older saves too. Every number comes back finite and in range; another type of tree gives the defaults. */
    static ProjectState fromValueTree (const juce::ValueTree&);

    bool operator== (const ProjectState&) const = default;
};
} // namespace tavrel
