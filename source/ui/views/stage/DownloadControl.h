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
};
} // namespace tavrel::ui
