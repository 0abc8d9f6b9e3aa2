/*
 * Paints two small keys around a signed number and reports a press of either as a step.
 * mouseDown() notes the side, draw() shows that key pressed, and mouseUp() releases it and calls
 * onStep. The number itself changes only through setValue().
 */
#include "ui/widgets/PitchStepper.h"

#include "ui/theme/Glyphs.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr int sideWidth = 30;
constexpr float keyWidth = 24.0f;

void drawStepKey (juce::Graphics& g, juce::Rectangle<float> area, Glyph glyph, bool pressed)
{
    const auto face = drawKeyCapBody (g, area, { .cornerRadius = 8, .pressed = pressed, .travel = 1, .flat = true });
    drawGlyphCached (g, glyph, face.withSizeKeepingCentre (14.0f, 14.0f), palette::faint);
}
} // namespace

PitchStepper::PitchStepper()
{
    setSize (88, 32);
}

void PitchStepper::mouseDown (const juce::MouseEvent& event)
{
    // The pressable sides are a little wider than the drawn keys: at 88 px, x below 30 is minus,
    // above 58 is plus, and between them nothing is pressed.
    if (isEnabled())
        change (pressedSide, event.x < sideWidth ? -1 : event.x > getWidth() - sideWidth ? 1 : 0);
}

void PitchStepper::mouseUp (const juce::MouseEvent&)
{
    // Copied first, because change() resets pressedSide. A key still comes up if the stepper was
    // disabled meanwhile, but no step is reported.
    const auto step = pressedSide;

    if (change (pressedSide, 0) && isEnabled())
        juce::NullCheckedInvocation::invoke (onStep, step);
}

void PitchStepper::draw (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    drawWell (g, bounds, 11.0f, palette::track);

    auto row = bounds.reduced (3.0f).withTrimmedBottom (1.0f);
    drawStepKey (g, row.removeFromLeft (keyWidth), Glyph::minus, pressedSide < 0);
    drawStepKey (g, row.removeFromRight (keyWidth), Glyph::plus, pressedSide > 0);

    drawText (g, signedText (value), uiFont (12.5f, Weight::bold), palette::ink,
              bounds.withX (row.getX()).withWidth (row.getWidth()), juce::Justification::centred);
}
} // namespace tavrel::ui
