#pragma once

#include "audio/effects/StyleProfile.h"

#include <juce_core/juce_core.h>

namespace tavrel
{
/** A saved state holds only the types from room to hall. */
enum class SpaceType
{
    room = 0,
    plate = 1,
    gated = 2,
    hall = 3,
    cathedral = 4,
    digital = 5
};

enum class WarmthType
{
    tape = 0,
    tube = 1
};

enum class DustType
{
    vinyl = 0,
    cassette = 1
};

/** The effect values of one render. A new record is neutral. Amounts run from 0 (off) to 1. */
struct EffectParams
{
    /** Neutral for an amount of 0; the amount is clamped to 0..1. */
    static EffectParams forProfile (StyleProfile, float amount);

    /** Every value, rounded to what can be heard. Stored hashes depend on this text, so its format is fixed. */
    juce::String keyText() const;

    bool operator== (const EffectParams&) const = default;

    // These are saved with the project, and come back unchecked: the chain holds each to its range.
    float space = 0.0f;
    float dust = 0.0f;
    float warmth = 0.0f;
    float width = 0.5f; ///< 0 is mono, 0.5 leaves the image as it is, 1 is widest.
    SpaceType spaceType = SpaceType::room;
    WarmthType warmthType = WarmthType::tape;
    DustType dustType = DustType::vinyl;

    // These come only from a profile.
    float highPassHz = 0.0f; ///< 0 is off.
    float lowPassHz = 0.0f;  ///< 0 is off.
    float lowShelfDb = 0.0f;
    float highShelfDb = 0.0f;
    float midDb = 0.0f;
    float midHz = 1500.0f;
    float compress = 0.0f;
    float chorus = 0.0f;
    float chorusDelayMs = 12.0f;
    float phaser = 0.0f;
    float wobble = 0.0f;
    float crackle = 0.0f;
    float preDelayMs = 0.0f;
    bool active = false; ///< A profile is applied, so the chain holds the loudness of its input.
};
} // namespace tavrel
