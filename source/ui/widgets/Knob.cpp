/*
 * Turns drags, double clicks and wheel moves into a number from 0 to 100 and paints it as a lit
 * dial. Every change of the number goes through setValue(), which clamps it and tells onChange;
 * the end of a gesture goes through endGestureAt(), which then tells onChangeEnd. draw() lays
 * glow, track, value arc, cap and pointer over one another, with shapes from Dial. The glow's
 * blurred masks are made when first needed and kept until the size changes.
 */
#include "ui/widgets/Knob.h"

#include "ui/theme/Palette.h"
#include "ui/theme/PictureCache.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"

namespace tavrel::ui
{
namespace
{
constexpr int designSize = 170;
constexpr float maximum = 100.0f;
constexpr int glowMargin = 18;

const juce::Colour capMiddle { 0xfff7f9fb };
const juce::Colour capFarSide { 0xffe6eaf0 };

/** The dial's shapes, which are designed at one size and scaled with its width. */
struct Dial
{
    explicit Dial (const juce::Component& knob) : bounds (knob.getLocalBounds().toFloat()) {}

    // Angles run clockwise from twelve o'clock, so 0 lies at -135 degrees, 0.5 points straight up
    // and 1 ends at +135, which leaves a gap of 90 degrees at the bottom.
    static float angleAt (float fraction) { return juce::degreesToRadians (-135.0f + 270.0f * fraction); }

    juce::Rectangle<float> cap() const { return bounds.reduced (20.0f * scale); }

    juce::Path arc (float fraction, float thickness) const
    {
        const auto radius = 78.0f * scale;
        juce::Path line, outline;
        line.addCentredArc (bounds.getCentreX(), bounds.getCentreY(), radius, radius, 0.0f, angleAt (0.0f),
                            angleAt (fraction), true);
        roundStroke (thickness).createStrokedPath (outline, line, {}, 2.0f);
        return outline;
    }

    juce::Path pointer (float fraction) const
    {
        auto bar = roundedPath ({ bounds.getCentreX() - 1.5f * scale, 28.0f * scale, 3.0f * scale, 18.0f * scale },
                                1.5f * scale);
        bar.applyTransform (
            juce::AffineTransform::rotation (angleAt (fraction), bounds.getCentreX(), bounds.getCentreY()));
        return bar;
    }

    // Must stay declared before scale, which is computed from it: members are initialised in this
    // order.
    const juce::Rectangle<float> bounds;
    const float scale = bounds.getWidth() / designSize;
};

juce::Path ellipsePath (juce::Rectangle<float> area)
{
    juce::Path ellipse;
    ellipse.addEllipse (area);
    return ellipse;
}

// The mask holds coverage without colour, so the caller can tint it anew for each value without
// blurring again. The top left corner of area becomes pixel (0, 0), so the image has to be drawn
// back at that corner.
juce::Image blurredMask (const juce::Path& shape, juce::Rectangle<int> area, int radius, juce::Point<int> offset)
{
    juce::Image mask (juce::Image::SingleChannel, area.getWidth(), area.getHeight(), true);
    {
        juce::Graphics g (mask);
        g.setOrigin (-area.getPosition());
        juce::DropShadow (palette::white, radius, offset).drawForPath (g, shape);
    }
    return mask;
}

void paintCap (juce::Graphics& g, juce::Rectangle<float> cap)
{
    const auto core = cap.reduced (12.0f);
    drawSoftShadowDirect (g, core, core.getWidth() / 2.0f,
                          { .offsetY = 18, .blur = 30, .colour = withAlphaByte (palette::deepBlue, 115) });

    g.setColour (palette::skirt);
    g.fillEllipse (cap.translated (0.0f, 5.0f));

    juce::ColourGradient sheen (palette::white, cap.getRelativePoint (0.38f, 0.3f), capFarSide, cap.getBottomRight(),
                                true);
    sheen.addColour (0.45, capMiddle);
    g.setGradientFill (sheen);
    g.fillEllipse (cap);

    // The clip trims both rims to the cap: of the 4 px outline, which straddles the edge, the
    // inner 2 px remain.
    g.reduceClipRegion (ellipsePath (cap));
    g.setColour (palette::white);
    g.drawEllipse (cap.translated (0.0f, 1.5f), 2.0f);
    g.setColour (withAlphaByte (palette::blueGrey, 20));
    g.drawEllipse (cap, 4.0f);
}

void drawCap (juce::Graphics& g, const Dial& dial)
{
    const auto area = dial.bounds.expanded (24.0f).withBottom (dial.bounds.getBottom() + 40.0f);
    // Nothing in this picture depends on the value, so the pointer is left to draw(). Subtracting
    // the corner of area, (-24, -24), moves the cap from (20, 20) to (44, 44) at the design size.
    drawCachedPicture (g, area, "knobcap",
                       [&] (juce::Graphics& picture) { paintCap (picture, dial.cap() - area.getPosition()); });
}
} // namespace

Knob::Knob()
{
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    setSize (designSize, designSize);
}

void Knob::setValue (float newValue, juce::NotificationType notification)
{
    newValue = juce::jlimit (0.0f, maximum, newValue);

    // jlimit() lets NaN through, because comparisons with NaN are false, so it is turned away here
    // before it can be stored.
    if (std::isnan (newValue) || std::abs (newValue - value) < 0.0001f)
        return;

    change (value, newValue);

    if (notification != juce::dontSendNotification)
        juce::NullCheckedInvocation::invoke (onChange, newValue);
}

void Knob::resized()
{
    // The masks have the old size and are drawn unscaled, so drawGlow() must make new ones.
    baseGlow = {};
    arcGlows.fill ({});
}

void Knob::mouseDown (const juce::MouseEvent&)
{
    dragStart = value;
}

void Knob::mouseDrag (const juce::MouseEvent& event)
{
    // Counts from the value at mouseDown(), not from the last event. Upward distances are
    // negative: from 50, a drag of 60 px upwards gives 80, and 200 px cover the whole range.
    if (isEnabled())
        setValue (dragStart - 0.5f * (float) event.getDistanceFromDragStartY(), juce::sendNotification);
}

void Knob::mouseUp (const juce::MouseEvent&)
{
    endGestureAt (value);
}

void Knob::mouseDoubleClick (const juce::MouseEvent&)
{
    endGestureAt (0.0f);
}

void Knob::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    endGestureAt (value + 40.0f * wheel.deltaY);
}

void Knob::endGestureAt (float lastValue)
{
    if (! isEnabled())
        return;

    // Comes first so that onChange precedes onChangeEnd, which gets the clamped value: a wheel
    // move from 90 to 110 reports 100.
    setValue (lastValue, juce::sendNotification);
    juce::NullCheckedInvocation::invoke (onChangeEnd, value);
}

void Knob::draw (juce::Graphics& g)
{
    constexpr auto trackThickness = 4.0f;
    const Dial dial (*this);
    const auto fraction = value / maximum;

    if (isEnabled())
    {
        // JUCE tints a mask many times more slowly when it must also scale it.
        const auto area = getLocalBounds().expanded (glowMargin).toFloat();
        drawPicture (g, renderPicture (area, 1.0f, [this] (juce::Graphics& glow) { drawGlow (glow); }), area, 1.0f);
    }

    g.setColour (withAlphaByte (palette::blueGrey, 26));
    g.fillPath (dial.arc (1.0f, trackThickness));

    if (value > 0.05f)
    {
        g.setGradientFill (juce::ColourGradient::horizontal (palette::meter, palette::accent, dial.bounds));
        g.fillPath (dial.arc (fraction, trackThickness));
    }

    drawCap (g, dial);
    g.setColour (palette::ink);
    g.fillPath (dial.pointer (fraction));
}

void Knob::drawGlow (juce::Graphics& g)
{
    const Dial dial (*this);
    const auto area = getLocalBounds().expanded (glowMargin);
    const auto fraction = value / maximum;

    if (baseGlow.isNull())
        baseGlow = blurredMask (ellipsePath (dial.cap()), area, 16, { 0, 2 });

    g.setColour (palette::meter.withAlpha (0.18f + 0.42f * fraction));
    g.drawImageAt (baseGlow, area.getX(), area.getY(), true);

    // The arc's length moves in steps of 4.5 degrees, which limits the masks to 60, while the
    // opacity follows the exact value. At 50 the step is 30 and its mask has index 29; below half
    // a step there is no arc glow.
    if (const auto step = juce::roundToInt (glowSteps * fraction); step > 0)
    {
        auto& arcGlow = arcGlows[(size_t) step - 1];

        if (arcGlow.isNull())
            arcGlow = blurredMask (dial.arc ((float) step / glowSteps, 8.0f), area, 11, {});

        g.setColour (palette::accent.withAlpha (0.55f + 0.35f * fraction));
        g.drawImageAt (arcGlow, area.getX(), area.getY(), true);
    }
}
} // namespace tavrel::ui
