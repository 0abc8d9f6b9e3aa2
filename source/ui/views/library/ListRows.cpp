/*
 * Stacks headers, vocals and the add row into one list of rows with fixed heights, and answers
 * questions about positions and neighbours. Rows are only appended, each at or below the bottom of
 * the last, so they stay sorted by y. The binary searches in meeting() depend on that order.
 */
#include "ui/views/library/ListRows.h"

#include <algorithm>

namespace tavrel::ui
{
namespace
{
constexpr int headerHeight = 30;
constexpr int vocalHeight = 44;
constexpr int addRowHeight = 90;
constexpr int addRowGap = 6;
constexpr int addRowBelowMiddle = 20;
constexpr int bottomMargin = 12;
constexpr int vocalsPreparedAhead = 8;
} // namespace

ListRows::ListRows (const std::vector<Library::Section>& sections)
{
    for (const auto& section : sections)
    {
        // A section without a title gets no header. With one, the header covers 0 to 30 and the
        // first vocals start at 30 and 74.
        if (section.title.isNotEmpty())
            rows.push_back ({ .kind = RowKind::header, .title = section.title, .y = bottom(), .height = headerHeight });

        for (const auto& entry : section.rows)
            rows.push_back ({ .vocalId = entry.vocal->id, .fit = entry.fit, .y = bottom(), .height = vocalHeight });

        vocalCount += (int) section.rows.size();
    }
}

void ListRows::appendAddRow (int visibleHeight)
{
    // In an empty list 400 high the row starts at 200 + 20 = 220.
    const auto y = rows.empty() ? std::max (0, visibleHeight / 2 + addRowBelowMiddle) : bottom() + addRowGap;
    rows.push_back ({ .kind = RowKind::addYourOwn, .y = y, .height = addRowHeight });
}

int ListRows::contentHeight() const
{
    return bottom() + bottomMargin;
}

std::span<const Row> ListRows::meeting (juce::Range<int> range) const
{
    // Rows that merely touch the range are left out: 30 to 74 meets the vocal there, but not the
    // header that ends at 30.
    const auto isAbove = [range] (const Row& row) { return row.bottom() <= range.getStart(); };
    const auto isNotBelow = [range] (const Row& row) { return row.y < range.getEnd(); };

    const auto first = std::partition_point (rows.begin(), rows.end(), isAbove);
    return { first, std::partition_point (first, rows.end(), isNotBelow) };
}

juce::StringArray ListRows::idsWorthPreparing (juce::Range<int> view) const
{
    juce::StringArray ids;
    auto ahead = 0;

    // Stretches the range to the last row, so the loop can go on past the view.
    for (const auto& row : meeting (view.withEnd (std::max (view.getEnd(), bottom()))))
    {
        if (row.kind != RowKind::vocal)
            continue;

        // Rows that start below the view count as ahead, and the ninth ends the loop. A vocal
        // partly in view does not use up the allowance.
        if (row.y >= view.getEnd() && ++ahead > vocalsPreparedAhead)
            break;

        ids.add (row.vocalId);
    }

    return ids;
}

const Row* ListRows::find (const juce::String& vocalId) const
{
    const auto found = std::ranges::find_if (rows, [&] (const Row& row)
                                             { return row.kind == RowKind::vocal && row.vocalId == vocalId; });
    return found != rows.end() ? &*found : nullptr;
}

const Row* ListRows::neighbour (const juce::String& vocalId, int delta) const
{
    const auto* from = find (vocalId);
    const auto end = delta > 0 ? 0 : std::ssize (rows) - 1;

    // Steps over headers and the add row until it meets a vocal or leaves the list.
    for (auto i = from != nullptr ? from - rows.data() + delta : end; i >= 0 && i < std::ssize (rows); i += delta)
        if (const auto& row = rows[(size_t) i]; row.kind == RowKind::vocal)
            return &row;

    return nullptr;
}

int ListRows::topWithHeader (const Row& row) const
{
    // Looks at the one pixel above the row. For the first row nothing lies there, so its own top
    // is returned.
    const auto above = meeting ({ row.y - 1, row.y });
    return ! above.empty() && above.front().kind == RowKind::header ? above.front().y : row.y;
}
} // namespace tavrel::ui
