/*
 * Ties the download bar to the app and the account. refresh() gathers the facts, shows the face
 * that fits them and runs the clock behind the progress. advance() keeps that progress moving and
 * retries a drag that came before the render was ready. A press goes through downloadActionFor()
 * and ends in another refresh().
 */
#include "ui/views/stage/DownloadControl.h"

#include "ui/theme/Easing.h"
#include "ui/views/stage/DownloadState.h"

namespace tavrel::ui
{
DownloadControl::DownloadControl (View& ownerView, App& appToShow, Account& accountToShow)
    : owner (ownerView), app (appToShow), account (accountToShow)
{
    onClick = [this] { downloadPressed(); };
    onDragOut = [this] { startDrag(); };
}

void DownloadControl::refresh()
{
    // Another vocal must not inherit a waiting drag or a running clock, or it could be marked as
    // finished without a download.
    if (std::exchange (shownVocalId, app.getState().vocal) != app.getState().vocal)
    {
        dragPending = false;
        downloadStartMs.reset();
    }

    const auto face = downloadFaceFor (downloadFactsOf (app, account));

    // A clock that still runs means that the bar showed progress until now, so the download has
    // just ended. This must come before the reset below. A vocal that was already downloaded when
    // selected has no clock and gets no mark.
    if (face.mode == BarMode::drag && downloadStartMs)
        markFinished();

    if (face.mode != BarMode::progress)
        downloadStartMs.reset();
    else if (! downloadStartMs)
        downloadStartMs = uiNowMs();

    setState ({ .mode = face.mode,
                .label = face.label,
                .detail = face.detail,
                .progress = downloadStartMs ? downloadProgressAfter (uiNowMs() - *downloadStartMs) : 0.0f,
                .accent = face.emphasis != DownloadFace::Emphasis::none });
    setPulse (face.emphasis == DownloadFace::Emphasis::pulse);
    setTooltip (face.tooltip);
}

void DownloadControl::advance()
{
    // The progress depends on time alone, so nothing else would move it between two changes of the
    // model.
    if (downloadStartMs)
        refresh();

    tick();

    // Letting go of the mouse gives up the wait. It is checked before the retry, so no drag starts
    // after the release.
    if (! juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        dragPending = false;

    if (dragPending)
        startDrag();
}

void DownloadControl::downloadPressed()
{
    const auto id = app.getState().vocal;

    // The facts are read afresh, so the action fits the present state even if the bar has not been
    // refreshed since it changed.
    switch (downloadActionFor (downloadFactsOf (app, account)))
    {
        case DownloadAction::none: break;
        case DownloadAction::openUpdatePage: account.openPage (app.updateRequiredUrl()); break;
        case DownloadAction::openAccountPage: account.openAccountPage(); break;
        case DownloadAction::signIn: owner.openSheet (SheetName::signIn, {}); break;
        case DownloadAction::offerCredits: owner.openSheet (SheetName::credits, id); break;
        case DownloadAction::askToSpend: owner.openSheet (SheetName::spend, id); break;
        case DownloadAction::keep: app.keep (id); break;
    }

    refresh();
}

void DownloadControl::startDrag()
{
    // When the export is not ready, this only notes the wish, and advance() calls again on each
    // frame until it is.
    dragPending = ! app.canExport();

    if (dragPending)
        return;

    const auto file = app.exportForDrag();

    if (! file.existsAsFile())
        return;

    // Set first: the drag passes over this window at once, and the system asks it whether it takes the file.
    draggedOutPath = file.getFullPathName();

    // The drag can outlast this control, hence the guarded pointer.
    const auto ended = [self = SafePointer (this)]
    {
        if (self != nullptr)
            self->draggedOutPath.clear();
    };

    // The false asks for a copy, so the target may not move the exported file away. If the drag
    // does not start, the path is cleared here, or isDraggingOut() would go on refusing that file.
    if (! juce::DragAndDropContainer::performExternalDragDropOfFiles ({ draggedOutPath }, false, nullptr, ended))
        draggedOutPath.clear();
}
} // namespace tavrel::ui
