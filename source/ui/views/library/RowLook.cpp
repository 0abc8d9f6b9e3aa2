/*
 * Gathers what the app, its library and the account say of one row into a RowLook, a set of values
 * that can be compared and painted later. Rows that hold no vocal need only their bounds, kind and
 * title. For a vocal, the label, the right end and the source of the waveform are chosen here.
 */
#include "ui/views/library/RowLook.h"

#include "library/App.h"
#include "library/model/Duration.h"
#include "ui/views/library/ListTexts.h"

namespace tavrel::ui
{
namespace
{
RowLabel labelOf (const Vocal& vocal, const App& app, const Account& account)
{
    // The first match wins: a recording of the user's own that also waits for credits shows the
    // waiting, not "Yours".
    if (app.getSpendWaiting() == vocal.id)
        return RowLabel::creditsHere;

    if (account.isWaitingForCredits (vocal.id))
        return RowLabel::waitingForCredits;

    return vocal.mine ? RowLabel::yours : RowLabel::none;
}

RowEnd endOf (const Vocal& vocal, ListTab tab)
{
    // On the used tab own recordings get this button as well, in place of their details and menu
    // button.
    if (tab == ListTab::used)
        return RowEnd::notUsedButton;

    return vocal.mine ? RowEnd::detailsAndMore : RowEnd::details;
}
} // namespace

std::optional<RowLook> lookOf (const Row& row, juce::Rectangle<int> bounds, const App& app, const Account& account)
{
    if (row.kind != RowKind::vocal)
        return RowLook { .bounds = bounds, .kind = row.kind, .text = row.title };

    const auto* vocal = app.getLibrary().find (row.vocalId);

    if (vocal == nullptr)
        return std::nullopt;

    const auto& clip = app.getCurrentClip();
    const auto selected = vocal->id == app.getState().vocal;
    // The clip may still belong to another vocal, or have no peaks yet; until both fit, the row
    // keeps the vocal's stored peaks.
    const auto showsRender = selected && clip.getVocalId() == vocal->id && ! clip.getPeaks().empty();

    // Reversing applies to the stored peaks alone, as the clip's are drawn the way they come. Only
    // the selected row can be playing, because the engine's state doesn't name a vocal.
    return RowLook { .bounds = bounds,
                     .end = endOf (*vocal, app.getLibrary().getListFilter()),
                     .vocalId = vocal->id,
                     .text = vocal->name,
                     .catalogNumber = vocal->listedNumber(),
                     .label = labelOf (*vocal, app, account),
                     .keyText = rowKeyText (vocal->key, row.fit),
                     .durationText = minutesSecondsText (vocal->duration),
                     .peaks = showsRender ? clip.getPeaks() : vocal->peaks,
                     .peaksReversed = ! showsRender && app.getState().settings.reverse,
                     .mine = vocal->mine,
                     .owned = app.isOwned (vocal->id),
                     .favourite = app.isFavourite (vocal->id),
                     .selected = selected,
                     .playing = selected && app.getEngine().isStagePlaying(),
                     .dimmed = app.isOffline() && ! app.hasLocalAudio (vocal->id) };
}
} // namespace tavrel::ui
