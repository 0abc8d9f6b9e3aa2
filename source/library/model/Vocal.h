#pragma once

#include "library/model/Key.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace tavrel
{
enum class VoiceKind
{
    solo = 0,
    group = 1
};

/** How an own recording got its key. Stored as "name" and "manual". */
enum class KeyOrigin
{
    none = 0,
    name = 1,
    manual = 2
};

/** A sung phrase of the service's catalogue, or a recording of the user's own. Times are in seconds. */
struct Vocal
{
    juce::String id;
    juce::String name;
    std::optional<Key> key;
    double bpm = 0.0;
    bool isLoop = false;
    double duration = 0.0;
    VoiceKind voice = VoiceKind::solo;
    std::vector<float> peaks;
    bool hasPreview = false;

    /** When the service last changed the audio. Cached files carry it as their stamp. */
    juce::String updatedAt;

    bool mine = false;
    juce::String localPath;
    std::optional<double> hookStart;
    juce::String newAt;
    KeyOrigin keyOrigin = KeyOrigin::none;

    /** 0 for none. */
    int catalogNumber = 0;
    juce::String code;

    /** Never fails: what is missing or of the wrong type reads as its default. */
    static Vocal fromVar (const juce::var&);
    juce::var toVar() const;

    /** The catalogue number, or 0 for an own recording and for a vocal without one. */
    int listedNumber() const { return mine ? 0 : juce::jmax (0, catalogNumber); }

    /** The code of a numbered catalogue vocal, such as "TVL-0012". Every other vocal goes by its name. */
    juce::String displayCode() const;

    /** An own recording without a key, unless that was the user's choice. */
    bool awaitsKey() const { return mine && ! key && keyOrigin != KeyOrigin::manual; }
};

/** At least four digits, such as "0012". */
juce::String vocalNumberText (int number);

/** The catalogue number that a search text names: "TVL-0012", "tvl 12" and "12" all name 12. */
std::optional<int> parseCatalogueCode (const juce::String&);
} // namespace tavrel
