/*
 * Finds the shorter way from a vocal's key to the project's key, or to its relative when the modes
 * differ.
 */
#include "library/model/KeyFit.h"

namespace tavrel
{
namespace
{
// Moved further than this, a voice no longer sounds like itself.
constexpr int maxFitSemitones = 3;
constexpr int minorToRelativeMajor = 3;
constexpr int tritone = 6;
} // namespace

KeyFit keyFit (const std::optional<Key>& vocalKey, const std::optional<Key>& projectKey)
{
    if (! vocalKey || ! projectKey)
        return {};

    const auto sameMode = vocalKey->mode == projectKey->mode;
    auto target = pitchClassOf (projectKey->pc);

    if (! sameMode)
        target += projectKey->mode == KeyMode::minor ? minorToRelativeMajor : -minorToRelativeMajor;

    // The tritone, added and taken off again, wraps the way into -6 to 5: from B (11) to C (0),
    // -11 + 6 becomes 7, which leaves a shift of 1.
    const auto shift = pitchClassOf (target - pitchClassOf (vocalKey->pc) + tritone) - tritone;

    if (shift == 0)
        return { sameMode ? FitKind::asIs : FitKind::relative, 0 };

    return std::abs (shift) <= maxFitSemitones ? KeyFit { FitKind::moved, shift } : KeyFit {};
}
} // namespace tavrel
