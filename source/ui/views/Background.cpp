/*
 * Shows ready-made background pictures and fades between a dim and a glowing one while the play
 * state changes. A paint uses the pictures at hand, makes them on the spot if they do not fit, and
 * asks the worker pool for sharper ones when only the scale is slightly off. The timer runs only
 * during a fade, and each tick moves the glow and repaints.
 */
#include "ui/views/Background.h"

#include "service/Tasks.h"
#include "ui/BaseLayout.h"
#include "ui/theme/Easing.h"

namespace tavrel::ui
{
namespace
{
constexpr double glowMs = 450.0;
// A full fade takes about 11 ticks at this interval.
constexpr int frameMs = 41;
constexpr float faintestGlow = 0.001f;

bool suitsScale (const BackgroundPictures& pictures, float scale)
{
    return pictures.base.isValid() && std::abs (pictures.scale - scale) <= 0.01f;
}
} // namespace

Background::Background() : tasks (Tasks::shared())
{
    setOpaque (true);
    setInterceptsMouseClicks (false, false);
    setAccessible (false);
}

void Background::prepare (float scale)
{
    const juce::Rectangle<int> bounds (getWidth() > 0 ? getWidth() : baseLayout::width,
                                       getHeight() > 0 ? getHeight() : baseLayout::height);
    preparing = true;

    tasks->run (
        SafePointer<Background> (this),
        [bounds, scale]
        {
            // The job works on copies of the size and scale, so it does not touch the component
            // while rendering.
            auto prepared = BackgroundPictures::render (bounds, std::max (scale, 1.0f));
            prepared.addGlow();
            return prepared;
        },
        [] (Background& background, BackgroundPictures prepared) { background.adopt (std::move (prepared)); });
}

void Background::adopt (BackgroundPictures prepared)
{
    preparing = false;

    // A paint may have made pictures for another scale in the meantime; those are newer, so the
    // late result is dropped.
    if (pictures.base.isValid() && ! suitsScale (pictures, prepared.scale))
        return;

    pictures = std::move (prepared);
    repaint();
}

void Background::setPlaying (bool nowPlaying)
{
    if (std::exchange (playing, nowPlaying) == nowPlaying)
        return;

    // Starting from the current glow avoids a jump when the direction changes halfway: at 0.6 the
    // fade runs from 0.6 to 0.
    glowFrom = glow;
    glowStartMs = uiNowMs();
    startTimer (frameMs);
}

void Background::paint (juce::Graphics& g)
{
    const auto scale = std::max (g.getInternalContext().getPhysicalPixelScaleFactor(), 1.0f);

    if (! suitsScale (pictures, scale) || pictures.bounds != getLocalBounds())
        pictures = BackgroundPictures::render (getLocalBounds(), scale);

    // Pictures for a slightly different scale serve during a resize, but they must be resampled on every paint.
    if (pictures.base.getWidth() != juce::roundToInt (scale * (float) getWidth()) && ! preparing)
        prepare (scale);

    if (glow > faintestGlow && pictures.glow.isNull())
        pictures.addGlow();

    // At full glow the other picture is opaque and covers everything, so the base is not drawn.
    if (glow < 1.0f)
        g.drawImage (pictures.base, getLocalBounds().toFloat());

    if (glow > faintestGlow)
    {
        g.setOpacity (glow);
        g.drawImage (pictures.glow, getLocalBounds().toFloat());
    }
}

void Background::resized()
{
    pictures = {};
}

void Background::timerCallback()
{
    const auto progress = (uiNowMs() - glowStartMs) / glowMs;
    const auto target = playing ? 1.0f : 0.0f;
    // The last step sets the target exactly, which lets paint skip the picture that is no longer
    // needed.
    glow = progress < 1.0 ? std::lerp (glowFrom, target, easeOut (progress)) : target;

    if (progress >= 1.0)
        stopTimer();

    repaint();
}
} // namespace tavrel::ui
