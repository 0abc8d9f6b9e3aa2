/*
 * Shows a level in decibels and lets the pointer change it, with VolumeScale converting between
 * level and track position both for input and for drawing. Drags, wheel turns and double clicks
 * end in choose(), which stores the value and reports it. setValue() only stores and repaints, so
 * an owner can pass a level in without hearing it back. mouseDrag() and paintSlider() both measure
 * against track(), which keeps the thumb under the pointer.
 */
#include "ui/views/topbar/Volume.h"

#include "ui/theme/Palette.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"
#include "ui/views/topbar/VolumeScale.h"

namespace tavrel::ui
{
namespace
{
// Leaves room for the speaker or for the value's text, which spans x = 8 to 46.
constexpr float trackLeft = 50.0f;
constexpr float trackRightMargin = 12.0f;
constexpr float trackHeight = 4.0f;
constexpr float thumbSize = 12.0f;
constexpr float travelPerWheelStep = 0.25f;
constexpr float secondWaveAboveDb = -12.0f;

/** These two are centred on y = 0. */
juce::Path speakerBody()
{
    juce::Path body;
    body.startNewSubPath (20.0f, -2.5f);

    for (const auto corner :
         { juce::Point (23.0f, -2.5f), { 27.0f, -6.0f }, { 27.0f, 6.0f }, { 23.0f, 2.5f }, { 20.0f, 2.5f } })
        body.lineTo (corner);

    body.closeSubPath();
    return body;
}

juce::Path speakerSound (float db)
{
    juce::Path strokes;
    // JUCE counts these angles clockwise from the top. The range is centred on pi / 2, so the arc
    // bulges to the right, and the last argument starts a new sub-path, so two waves are not
    // joined by a line.
    const auto addWave = [&] (float radius)
    { strokes.addCentredArc (27.5f, 0.0f, radius, radius, 0.0f, 0.6912f, 2.4504f, true); };

    if (isVolumeOff (db))
    {
        strokes.startNewSubPath (30.0f, -3.0f);
        strokes.lineTo (35.0f, 3.0f);
        strokes.startNewSubPath (35.0f, -3.0f);
        strokes.lineTo (30.0f, 3.0f);
        return strokes;
    }

    addWave (4.0f);

    // Exactly -12 dB still shows one wave.
    if (db > secondWaveAboveDb)
        addWave (7.5f);

    return strokes;
}
} // namespace

Volume::Volume()
{
    setTitle ("Volume");
    setTooltip ("Tavrel's volume. Doesn't change downloaded files.");
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setRepaintsOnMouseActivity (true);
}

void Volume::setValue (float db)
{
    if (std::abs (db - value) <= 0.0001f)
        return;

    value = db;
    repaint();
}

void Volume::choose (float db)
{
    setValue (db);
    // Called even when setValue() found no change worth storing, so it passes the stored value.
    juce::NullCheckedInvocation::invoke (onChange, value);
}

void Volume::mouseDrag (const juce::MouseEvent& event)
{
    // With a width of 150 the track runs from x = 50 to 138. A pointer at 94 is at position 0.5,
    // which gives a gain of 0.5, about -6 dB.
    choose (volumeDbAt ((event.position.x - track().getX()) / track().getWidth()));
}

void Volume::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // The step is taken in position, not in decibels: from 0 dB, a deltaY of 0.1 moves 0.025 along
    // the track, to about +0.6 dB. isReversed means that the system has swapped the wheel's
    // direction, and the negation swaps it back.
    choose (
        volumeDbAt (volumePositionOf (value) + travelPerWheelStep * (wheel.isReversed ? -wheel.deltaY : wheel.deltaY)));
}

juce::Rectangle<float> Volume::track() const
{
    const auto row = getLocalBounds().toFloat().withTrimmedLeft (trackLeft).withTrimmedRight (trackRightMargin);
    return row.withSizeKeepingCentre (row.getWidth(), trackHeight);
}

void Volume::paint (juce::Graphics& g)
{
    const auto pill = getLocalBounds().toFloat();
    const auto active = isMouseOverOrDragging();

    fillRounded (g, pill, pill.getHeight() / 2.0f, palette::blueGrey.withAlpha (active ? 0.09f : 0.06f));

    if (active)
        drawText (g, volumeText (value), uiFont (11.5f, Weight::bold), palette::body,
                  pill.withX (8.0f).withWidth (38.0f), juce::Justification::centred);
    else
        paintSpeaker (g);

    paintSlider (g);
}

void Volume::paintSpeaker (juce::Graphics& g) const
{
    // The paths already hold their final x, so only y is moved.
    const auto toCentre = juce::AffineTransform::translation (0.0f, track().getCentreY());

    g.setColour (palette::muted);
    g.fillPath (speakerBody(), toCentre);
    g.strokePath (speakerSound (value), roundStroke (1.4f), toCentre);
}

void Volume::paintSlider (juce::Graphics& g) const
{
    const auto groove = track();
    const auto pointAt = [&] (float db) { return groove.getRelativePoint (volumePositionOf (db), 0.5f); };

    fillRounded (g, groove, trackHeight / 2.0f, withAlphaByte (palette::blueGrey, 33));

    if (! isVolumeOff (value))
    {
        // The gradient spans the whole groove while the fill stops at the value, so a colour keeps
        // its place as the level moves.
        g.setGradientFill (juce::ColourGradient::horizontal (palette::meter, palette::accent, groove));
        g.fillRoundedRectangle (groove.withRight (pointAt (value).x), trackHeight / 2.0f);
    }

    g.setColour (withAlphaByte (palette::blueGrey, 64));
    // Marks 0 dB, about 0.707 of the way along, with a tick that ends 1 px above the groove.
    g.fillRect (pointAt (0.0f).x - 0.5f, groove.getCentreY() - 5.0f, 1.0f, 2.0f);

    const auto thumb = juce::Rectangle (thumbSize, thumbSize).withCentre (pointAt (value));
    drawSoftShadow (g, thumb, thumbSize / 2.0f,
                    { .offsetY = 1, .blur = 3, .colour = withAlphaByte (palette::deepBlue, 64) });

    g.setColour (palette::white);
    g.fillEllipse (thumb);
    g.setColour (palette::skirt);
    g.drawEllipse (thumb.reduced (0.5f), 1.0f);
}
} // namespace tavrel::ui
