/*
 * Turns plain facts about the vocal list and its rows into the words the user reads. The functions
 * take values and return text, and keep no state between calls. The two longer choices, the empty
 * list's message and the tooltip, walk a table of conditions from the top and take the first that
 * applies, so the order of the entries decides the wording.
 */
#include "ui/views/library/ListTexts.h"

#include "ui/KeyText.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
std::optional<EmptyMessage> emptyMessage (const ListFacts& list)
{
    if (list.shown > 0)
        return std::nullopt;

    // Narrow cases must stand above the wider ones they overlap: an empty catalogue that is
    // syncing matches the first and the third entry, and only the order gives "Getting the
    // vocals". With nothing shown by this point, filtersHideSome() comes down to total being above
    // 0.
    const struct
    {
        bool applies;
        const char *title, *subtitle;
    } rules[] {
        { list.catalogueEmpty && list.syncing, "Getting the vocals", "One moment." },
        { list.catalogueEmpty && list.syncFoundOffline, "No vocals yet",
          "You're offline. They come back when you are." },
        { list.catalogueEmpty, "No vocals yet", "They arrive with the next update." },
        { list.searching, "Nothing called that", "Try another word." },
        { list.filtersHideSome(), "Nothing with these filters", "Show all brings everything back." },
        { list.tab == ListTab::favourites && list.hideDownloaded && list.hasFavourites,
          "All your favourites are downloaded", "Turn off Hide downloaded to see them." },
        { list.tab == ListTab::favourites, "No favourites yet", "Tap the heart on a vocal to save it here." },
        { list.tab == ListTab::downloaded, "Nothing downloaded yet",
          "Press Download on a vocal you love, or add your own." },
        { list.tab == ListTab::used, "Nothing marked used",
          "Press U, or Mark as used, to clear a vocal off your list." },
        { list.hideDownloaded, "Nothing left to show",
          "Downloaded vocals are hidden. Turn off Hide downloaded to see them." },
    };

    for (const auto& rule : rules)
        if (rule.applies)
            return EmptyMessage { rule.title, rule.subtitle };

    return EmptyMessage { "Every phrase is marked used", "Bring vocals back from Used." };
}

juce::String statusText (const ListFacts& list)
{
    if (list.importing)
        return "Adding your recordings...";

    const juce::String shown (list.shown);
    // The noun follows total, not shown, so 1 shown of 12 reads "1 of 12 phrases".
    const auto* unit = list.total == 1 ? " phrase" : " phrases";

    if (list.filtersHideSome())
        return shown + " of " + juce::String (list.total) + unit;

    return shown + (list.searching ? " found" : unit);
}

juce::String rowKeyText (const std::optional<Key>& key, KeyFit fit)
{
    // A fit can be of the moved kind with a shift of 0; the row then shows the bare key, as it
    // does for a vocal that needs no move.
    const auto isMoved = key && fit.kind == FitKind::moved && fit.shift != 0;
    return isMoved ? keyName (*key) + dotSeparator() + signedText (fit.shift) : keyNameOrNoKey (key);
}

juce::String rowLabelText (RowLabel label)
{
    switch (label)
    {
        case RowLabel::yours: return "Yours";
        case RowLabel::waitingForCredits: return "Waiting for credits";
        case RowLabel::creditsHere: return "Credits here";
        case RowLabel::none: break;
    }

    return {};
}

juce::String rowTooltip (const RowLook& row, RowPart part)
{
    // The offline text stands below the entries for the heart and the more button, so those keep
    // their own tooltips on a dimmed row, while its play part and body tell when it will play.
    const struct
    {
        bool applies;
        const char* text;
    } rules[] {
        { part == RowPart::nothing, "" },
        { part == RowPart::addButton, "Add your own vocals from your computer. They're always free" },
        { part == RowPart::heart && row.favourite, "Remove from Favourites" },
        { part == RowPart::heart, "Add to Favourites" },
        { part == RowPart::more, "Set its key, rename or remove it" },
        { row.dimmed, "Not on this computer yet. It plays when you're back online" },
        { part == RowPart::notUsed, "Put it back in your list" },
        { part == RowPart::play, "Play or stop" },
        { row.mine, "Your own recording, always free. Ctrl-click to pick several, then right-click to set their key" },
    };

    for (const auto& rule : rules)
        if (rule.applies)
            return rule.text;

    return "Click to hear it. Right-click for more";
}
} // namespace tavrel::ui
