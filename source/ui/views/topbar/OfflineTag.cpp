/*
 * Paints a fixed pill over its whole bounds, with a tooltip that explains it.
 */
#include "ui/views/topbar/OfflineTag.h"

#include "ui/theme/Palette.h"
#include "ui/views/topbar/StatusPill.h"

namespace tavrel::ui
{
OfflineTag::OfflineTag()
{
    setTitle ("Offline");
    setTooltip ("Can't reach Tavrel. Downloaded vocals and ones you've played before still work");
}

void OfflineTag::paint (juce::Graphics& g)
{
    // The title is also the drawn text.
    drawStatusPill (g, getLocalBounds().toFloat(), withAlphaByte (palette::blueGrey, 20), getTitle(), palette::muted);
}
} // namespace tavrel::ui
