#pragma once

#include "ui/View.h"
#include "ui/widgets/DownloadBar.h"

namespace tavrel::ui
{
/** The stage's download bar at work: it gets the selected vocal's full file, and then drags its render out. */
class DownloadControl final : public DownloadBar
{
public:
    DownloadControl (View& owner, App&, Account&);

    void refresh();

    /** Every frame. */
    void advance();

    /** While the render of this file is being dragged out, the window must not take it back as a drop. */
    bool isDraggingOut (const juce::String& path) const { return path.isNotEmpty() && path == draggedOutPath; }

private:
    void downloadPressed();
    void startDrag();

    View& owner;
    App& app;
    Account& account;

    juce::String shownVocalId;

    /** Set while the bar shows progress. */
    std::optional<double> downloadStartMs;

    /** The user is dragging, but the render is not ready to be exported. */
    bool dragPending = false;

    /** Empty unless a drag of the exported render runs. */
    juce::String draggedOutPath;
};
} // namespace tavrel::ui
