#pragma once

#include "ui/widgets/Hardware.h"

namespace tavrel::ui
{
/** A minus key and a plus key around a number of semitones. It only reports steps: its owner sets the number. */
class PitchStepper : public Hardware
{
public:
    PitchStepper();

    /** Called with -1 or +1. */
    std::function<void (int step)> onStep;

    void setValue (int semitones) { change (value, semitones); }
    int getValue() const { return value; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void draw (juce::Graphics&) override;

    int value = 0;
    int pressedSide = 0;
};
} // namespace tavrel::ui
