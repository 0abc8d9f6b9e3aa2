#pragma once

#include "ui/View.h"
#include "ui/views/topbar/KeyButton.h"
#include "ui/views/topbar/OfflineTag.h"
#include "ui/views/topbar/UpdatePill.h"
#include "ui/views/topbar/Volume.h"
#include "ui/widgets/Keycap.h"

namespace tavrel::ui
{
/** The wordmark, the key of the user's beat, news of the service, the volume, the credits and the settings. */
class TopBar final : public View
{
public:
    TopBar (App&, Account&);

    void refresh() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    KeyButton keyButton;
    Keycap creditsKey { {}, { .style = KeyStyle::primary } };
    Keycap settingsKey { {}, { .glyph = Glyph::settings } };
    OfflineTag offlineTag;
    UpdatePill updatePill;
    Volume volume;
};
} // namespace tavrel::ui
