#pragma once

#include "ui/views/library/RowLayout.h"

namespace tavrel
{
class Account;
class App;
} // namespace tavrel

namespace tavrel::ui
{
enum class RowLabel
{
    none,
    yours,
    waitingForCredits,
    creditsHere
};

/** Everything that one row in view shows, as values: painting reads no model and no file, and a row is repainted
    exactly when its look differs from the last. */
struct RowLook
{
    juce::Rectangle<int> bounds;
    RowKind kind = RowKind::vocal;
    RowEnd end = RowEnd::details;
    juce::String vocalId;

    /** A header's title, or a vocal's name. A catalogue number above 0 is shown in its place. */
    juce::String text;
    int catalogNumber = 0;
    RowLabel label = RowLabel::none;
    juce::String keyText, durationText;
    std::vector<float> peaks;
    bool peaksReversed = false;

    bool mine = false, owned = false, favourite = false;
    bool selected = false, playing = false, hovered = false, picked = false;

    /** Offline, and the audio is not on this computer. */
    bool dimmed = false;

    RowPart partAt (juce::Point<int> point) const { return RowLayout { bounds }.partAt (point, kind, end); }

    bool operator== (const RowLook&) const = default;
};

/** What the model says of a row; hovered and picked are the list's to fill in. Empty when its vocal has gone. */
std::optional<RowLook> lookOf (const Row&, juce::Rectangle<int> bounds, const App&, const Account&);
} // namespace tavrel::ui
