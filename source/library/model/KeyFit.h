#pragma once

#include "library/model/Key.h"

namespace tavrel
{
/** From the best fit to the worst. */
enum class FitKind
{
    asIs = 0,
    relative = 1,
    moved = 2,
    noFit = 3
};

/** How a vocal's key relates to the key of the user's beat. */
struct KeyFit
{
    FitKind kind = FitKind::noFit;

    /** Semitones, at most 3 either way, and 0 unless the vocal is moved. */
    int shift = 0;

    bool operator== (const KeyFit&) const = default;
};

KeyFit keyFit (const std::optional<Key>& vocalKey, const std::optional<Key>& projectKey);
} // namespace tavrel
