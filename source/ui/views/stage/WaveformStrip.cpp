/*
 * Shows the selected vocal's waveform with the played part in colour. refresh() chooses where the
 * peaks come from and hands them to the Waveform, while tick() moves the morph and the playhead
 * and asks for repaints. Painting draws an offline text, a flat bar or the peaks. The peaks are
 * kept as two ready pictures, so a moving playhead only changes how much of the second one shows.
 */
#include "ui/views/stage/WaveformStrip.h"

#include "library/App.h"
#include "ui/theme/Easing.h"
#include "ui/theme/Indicators.h"
#include "ui/theme/Palette.h"
#include "ui/theme/PictureCache.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr int barCount = 72;
constexpr float flatBarHeight = 3.0f;
// A fraction of the whole width. Smaller moves are not lost: the playhead stays put until they add
// up to more than this.
constexpr float smallestPlayheadMove = 0.001f;

constexpr auto offlineText = "You're offline. Downloaded vocals and\nones you've played before still work.";
} // namespace

WaveformStrip::WaveformStrip (const App& appToShow) : app (appToShow)
{
    setInterceptsMouseClicks (false, false);
}

void WaveformStrip::refresh()
{
    const auto* vocal = app.getSelected();
    const auto nowOutOfReach = vocal != nullptr && app.isOffline() && ! app.hasLocalAudio (vocal->id);

    // Repaints by itself, because updateWaveform() returns early when the peaks have the same
    // source as before.
    if (std::exchange (outOfReach, nowOutOfReach) != nowOutOfReach)
        repaint();

    updateWaveform();
}

void WaveformStrip::updateWaveform()
{
    const auto* vocal = app.getSelected();
    const auto& clip = app.getCurrentClip();
    Source wanted;

    // The clip may still belong to another vocal or have no peaks yet. Until it fits, the vocal's
    // own peaks stand in, turned round when the reverse setting is on. The clip's peaks are used
    // as they come.
    if (vocal != nullptr && clip.getVocalId() == vocal->id && ! clip.getPeaks().empty())
        wanted = { .vocalId = vocal->id, .clipSerial = clip.getSerial() };
    else if (vocal != nullptr)
        wanted = { .vocalId = vocal->id, .reversed = app.getState().settings.reverse };

    if (wanted == source)
        return;

    std::vector<float> peaks;

    // A copy, so the reversal below leaves the vocal's peaks as they are.
    if (vocal != nullptr)
        peaks = wanted.clipSerial ? clip.getPeaks() : vocal->peaks;

    if (wanted.reversed)
        std::ranges::reverse (peaks);

    // A new shape of the same vocal morphs, and another vocal's shape appears at once. The source
    // must be replaced only after this comparison.
    if (wanted.vocalId == source.vocalId)
        waveform.morphTo (resamplePeaks (peaks), uiNowMs());
    else
        waveform.jumpTo (resamplePeaks (peaks));

    source = wanted;
    peaksChanged();
}

void WaveformStrip::peaksChanged()
{
    // The pictures hold the old peaks, and paintPeaks() compares nothing but the scale, so they
    // have to be dropped here.
    pictures = {};
    repaint();
}

void WaveformStrip::tick()
{
    if (waveform.step (uiNowMs()))
        peaksChanged();

    const auto& engine = app.getEngine();
    // When the stage is not playing, the playhead goes back to the start.
    const auto progress = engine.isStagePlaying() ? engine.getStageProgress() : 0.0f;

    if (std::abs (progress - playhead) > smallestPlayheadMove)
    {
        playhead = progress;
        repaint();
    }
}

void WaveformStrip::paint (juce::Graphics& g)
{
    drawWell (g, getLocalBounds().toFloat(), 12.0f, palette::well);

    const auto inner = getLocalBounds().reduced (12, 9);

    // Being out of reach comes first, so the text replaces the peaks even when there are some to
    // draw.
    if (outOfReach)
        drawLines (g, offlineText, uiFont (12.5f, Weight::medium), palette::muted, inner, juce::Justification::centred,
                   2);
    else if (waveform.getPeaks().empty())
        paintFlatBar (g, inner.toFloat());
    else
        paintPeaks (g, inner.toFloat());
}

void WaveformStrip::paintPeaks (juce::Graphics& g, juce::Rectangle<float> area)
{
    if (const auto scale = pictureScale (g); scale != pictures.scale)
    {
        const auto render = [&] (const juce::FillType& fill)
        {
            return renderPicture (area, scale,
                                  [&] (juce::Graphics& picture)
                                  {
                                      picture.setFillType (fill);
                                      drawPeaks (picture, waveform.getPeaks(), area, barCount);
                                  });
        };

        // Both pictures cover the full width. The gradient therefore spans the whole strip and
        // does not shift as the playhead moves.
        pictures = { .unplayed = render (withAlphaByte (palette::blueGrey, 56)),
                     .played = render (juce::ColourGradient::horizontal (palette::meter, palette::accent, area)),
                     .scale = scale };
    }

    drawPicture (g, pictures.unplayed, area, pictures.scale);

    // In an area 400 wide, a playhead at 0.25 uncovers the left 100 pixels. At 0 the clip is empty
    // and nothing is drawn.
    if (g.reduceClipRegion (area.withWidth (area.getWidth() * playhead).toNearestInt()))
        drawPicture (g, pictures.played, area, pictures.scale);
}

void WaveformStrip::paintFlatBar (juce::Graphics& g, juce::Rectangle<float> area) const
{
    const auto bar = area.withSizeKeepingCentre (area.getWidth(), flatBarHeight);
    fillRounded (g, bar, flatBarHeight / 2.0f, withAlphaByte (palette::blueGrey, 26));

    // The played part is never narrower than the bar is high, so its rounded ends keep their shape
    // just after the start.
    if (playhead > 0.0f)
        fillRounded (g, bar.withWidth (std::max (flatBarHeight, bar.getWidth() * playhead)), flatBarHeight / 2.0f,
                     palette::accent);
}
} // namespace tavrel::ui
