#pragma once

#include "library/model/Library.h"

#include <span>

namespace tavrel::ui
{
enum class RowKind
{
    header = 0,
    vocal = 1,
    addYourOwn = 2
};

/** It names its vocal by id and never points into the catalogue, which may change before the list hears of it. */
struct Row
{
    RowKind kind = RowKind::vocal;
    juce::String title;
    juce::String vocalId;
    KeyFit fit;

    /** From the top of the first row. */
    int y = 0;
    int height = 0;

    int bottom() const { return y + height; }
};

/** The rows of the library list, top to bottom. What concerns a position takes logarithmic time. */
class ListRows
{
public:
    ListRows() = default;
    explicit ListRows (const std::vector<Library::Section>&);

    /** Below the last row, or below the message in the middle of an empty list. */
    void appendAddRow (int visibleHeight);

    std::span<const Row> all() const { return rows; }
    int getVocalCount() const { return vocalCount; }
    int contentHeight() const;

    /** The rows that lie in the range, wholly or partly. */
    std::span<const Row> meeting (juce::Range<int>) const;

    /** The vocals in view and the few that come next. */
    juce::StringArray idsWorthPreparing (juce::Range<int> view) const;

    /** Null when the vocal is not listed. */
    const Row* find (const juce::String& vocalId) const;

    /** The next vocal row downwards (+1) or upwards (-1), or null. From an unlisted vocal, the first or the last. */
    const Row* neighbour (const juce::String& vocalId, int delta) const;

    /** The top of one of these rows, or of the header just above it. */
    int topWithHeader (const Row&) const;

private:
    int bottom() const { return rows.empty() ? 0 : rows.back().bottom(); }

    std::vector<Row> rows;
    int vocalCount = 0;
};
} // namespace tavrel::ui
