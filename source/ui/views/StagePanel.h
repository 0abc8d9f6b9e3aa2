/*
 * Combines child controls that act on App with a heading, a profile line and a hint that the panel
 * paints itself. refresh() brings the whole panel in line with the app, while tick() is the
 * lighter path for what moves in between. resized() must run before painting, since it sets the
 * text areas.
 */
#pragma once

#include "ui/View.h"
#include "ui/views/stage/DownloadControl.h"
#include "ui/views/stage/StageTexts.h"
#include "ui/views/stage/WaveformStrip.h"
#include "ui/widgets/Keycap.h"
#include "ui/widgets/Knob.h"
#include "ui/widgets/PitchStepper.h"
#include "ui/widgets/Segmented.h"

namespace tavrel::ui
{
/** The selected vocal, with the controls that shape it, play it and get it. */
class StagePanel final : public View
{
public:
    StagePanel (App&, Account&);

    const StageHeading& getHeading() const { return heading; }
    const ProfileLine& getProfileLine() const { return profileLine; }
    bool isDraggingOut (const juce::String& path) const { return downloadBar.isDraggingOut (path); }

    void refresh() override;
    void tick() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void setUpProfileControls();
    void setUpPlayControls();
    void setUpMarkKeys();

    void chooseProfile (int item);
    void refreshTexts();
    void refreshControls();
    void refreshMarkKeys();
    void refreshPlayKey();

    Knob amountKnob;
    Segmented profileChooser;
    Keycap playKey { {}, { .glyph = Glyph::play, .cornerRadius = 14.0f, .strongLabel = true } };
    Keycap reverseKey { "Reverse", { .glyph = Glyph::reverse, .textSize = 12.5f } };
    Keycap noReverbKey { "No reverb", { .textSize = 12.5f } };
    Keycap favouriteKey { {}, { .glyph = Glyph::heart, .cornerRadius = 10.0f } };
    Keycap usedKey { {}, { .glyph = Glyph::check, .cornerRadius = 10.0f } };
    PitchStepper pitchStepper;
    WaveformStrip strip { app };
    // Receives the panel while it is still being constructed; the members declared below do not
    // exist yet at that point.
    DownloadControl downloadBar { *this, app, account };

    // The texts last shown. refreshTexts() compares them with fresh ones and repaints only on a
    // difference.
    StageHeading heading;
    ProfileLine profileLine;
    juce::TextLayout hint;
    // Empty until resized() sets them. They serve both as places to paint and as regions to
    // repaint.
    juce::Rectangle<int> titleArea, subtitleArea, profileLineArea, hintArea;
};
} // namespace tavrel::ui
