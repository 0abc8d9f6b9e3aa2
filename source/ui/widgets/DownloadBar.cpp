/*
 * Runs one control in four modes, where the mode decides both the look and what a press does.
 * draw() paints a handle or a key, lays the progress over the face it gets back, and puts the
 * texts on top. A press begins in mouseDown(), may turn into a drag-out in mouseDrag(), and
 * otherwise reaches click() from mouseUp(). markFinished() stores a start time from which draw()
 * works out the swell, and tick() keeps repainting until that time is cleared.
 */
#include "ui/widgets/DownloadBar.h"

#include "ui/theme/Easing.h"
#include "ui/theme/Glyphs.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"
#include "ui/widgets/Clicks.h"
#include "ui/widgets/LabelPair.h"

namespace tavrel::ui
{
namespace
{
constexpr float cornerRadius = 16.0f;
constexpr float travel = 2.0f;
constexpr int dragThreshold = 5;
constexpr float smallestVisibleProgress = 0.002f;
constexpr double swellMs = 400.0;

const juce::Colour handleGlow { 0xff0050c8 };
const juce::Colour handleBase { 0xffd3ddee };
const juce::Colour handleShade { 0xfff2f6fd };

juce::Rectangle<float> drawHandle (juce::Graphics& g, juce::Rectangle<float> face)
{
    drawSoftShadow (g, face, cornerRadius,
                    { .offsetY = 10, .blur = 22, .spread = -10, .colour = withAlphaByte (handleGlow, 115) });
    fillRounded (g, face.translated (0.0f, 3.0f), cornerRadius, handleBase);
    g.setGradientFill (juce::ColourGradient::vertical (palette::white, handleShade, face));
    g.fillRoundedRectangle (face, cornerRadius);
    outlineInside (g, face, cornerRadius, 1.5f, withAlphaByte (palette::accent, 89));
    return face;
}

void drawProgress (juce::Graphics& g, juce::Rectangle<float> face, float progress)
{
    // The clip keeps the square-cornered fill inside the rounded face, and must be undone before
    // the texts are drawn.
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (roundedPath (face, cornerRadius));

    // At least 1 px wide, and no wider than the face when progress exceeds 1.
    const auto done = face.withWidth (std::max (1.0f, std::min (progress, 1.0f) * face.getWidth()));
    g.setGradientFill (juce::ColourGradient::horizontal (withAlphaByte (palette::meter, 89),
                                                         withAlphaByte (palette::accent, 64), done));
    g.fillRect (done);
}
} // namespace

void DownloadBar::setState (const State& next)
{
    // Small steps are not lost, as progress is compared with the stored value: from 0.5, a call
    // with 0.5015 is ignored, but a later one with 0.503 is taken. getState() can therefore lag
    // slightly behind the last call.
    if (next.mode == state.mode && next.label == state.label && next.detail == state.detail
        && next.accent == state.accent && std::abs (next.progress - state.progress) < smallestVisibleProgress)
        return;

    state = next;
    setTitle (state.label);
    update();
}

void DownloadBar::markFinished()
{
    // Does not repaint by itself; the next tick() does.
    finishedAt = uiNowMs();
}

void DownloadBar::tick()
{
    if (! finishedAt)
        return;

    // The swell ends with a repaint however late that comes, or a busy host would leave the bar enlarged.
    if (uiNowMs() - *finishedAt >= swellMs)
        finishedAt.reset();

    update();
}

void DownloadBar::mouseDown (const juce::MouseEvent&)
{
    dragStarted = false;
    // A press on a disabled bar is recorded as no press, so the drag and the click that might
    // follow are refused too.
    change (pressed, isEnabled());
}

void DownloadBar::mouseDrag (const juce::MouseEvent& event)
{
    // change() has to come last: it sets the flag only once all the other conditions hold, and
    // returns true only the first time, which limits onDragOut to one call per press.
    if (pressed && isEnabled() && state.mode == BarMode::drag && event.getDistanceFromDragStart() >= dragThreshold
        && change (dragStarted, true))
        juce::NullCheckedInvocation::invoke (onDragOut);
}

void DownloadBar::mouseUp (const juce::MouseEvent& event)
{
    // change() to false returns true only if the flag was set, so these tell what the press had
    // been. Both flags are cleared before click(), so its callback finds the bar released.
    const auto wasPressed = change (pressed, false);
    const auto wasDragged = change (dragStarted, false);

    if (wasPressed && ! wasDragged && completesClick (*this, event))
        click();
}

std::unique_ptr<juce::AccessibilityHandler> DownloadBar::createAccessibilityHandler()
{
    return accessibleButton (*this, [this] { click(); });
}

void DownloadBar::click()
{
    // The mode is checked here because a screen reader's press arrives without passing mouseUp().
    if (state.mode == BarMode::button)
        juce::NullCheckedInvocation::invoke (onClick);
}

void DownloadBar::draw (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const juce::Graphics::ScopedSaveState saved (g);

    if (finishedAt)
    {
        // Half a sine wave: the scale is 1 at the start, 1.03 after 200 ms and 1 again at 400 ms.
        // The limit holds a late frame at the end of the curve.
        const auto progress = std::min (1.0, (uiNowMs() - *finishedAt) / swellMs);
        const auto swell = (float) (1.0 + 0.03 * std::sin (juce::MathConstants<double>::pi * progress));
        g.addTransform (juce::AffineTransform::scale (swell, swell, bounds.getCentreX(), bounds.getCentreY()));
    }

    const auto face = state.mode == BarMode::drag ? drawHandle (g, bounds) : drawKey (g);

    if (state.mode == BarMode::progress && state.progress > 0.0f)
        drawProgress (g, face, state.progress);

    drawTexts (g, face);
}

juce::Rectangle<float> DownloadBar::drawKey (juce::Graphics& g) const
{
    const auto bounds = getLocalBounds().toFloat();
    // Only a button sinks; in the progress and idle modes a press leaves the key up.
    const auto down = pressed && state.mode == BarMode::button;

    if (state.accent && ! down)
        drawSoftShadow (
            g, bounds, cornerRadius,
            { .offsetY = 8, .blur = 20, .spread = -8, .colour = palette::accent.withAlpha (pulse ? 0.45f : 0.3f) });

    const auto face = drawKeyCapBody (g, bounds, { .cornerRadius = cornerRadius, .pressed = down, .travel = travel });

    if (state.accent && state.mode == BarMode::button)
        outlineInside (g, face.withTrimmedBottom (down ? 0.0f : travel), cornerRadius, 1.5f,
                       palette::accent.withAlpha (pulse ? 0.6f : 0.38f));

    return face;
}

void DownloadBar::drawTexts (juce::Graphics& g, juce::Rectangle<float> face) const
{
    const auto weight = state.accent && state.mode == BarMode::button ? Weight::bold : Weight::semiBold;
    const LabelPair texts { state.label, uiFont (15.0f, weight), state.detail, uiFont (13.0f, Weight::semiBold) };

    if (state.mode == BarMode::drag)
    {
        constexpr auto gripRoom = 20.0f;
        const auto group = face.withSizeKeepingCentre (gripRoom + texts.width(), 20.0f);
        drawGlyphCached (g, Glyph::grip, group.withWidth (11.0f), palette::muted);
        // Moves the centre of the texts by half the grip's room, so they land beside it. In a face
        // 300 px wide with texts of 100, the group starts at 90, and the texts, centred in 20 to
        // 300, start at 110.
        face.removeFromLeft (gripRoom);
    }

    texts.drawCentred (g, face, state.mode == BarMode::idle ? palette::muted : palette::ink);
}
} // namespace tavrel::ui
