#pragma once

#include "ui/views/BackgroundPictures.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel
{
class Tasks;
}

namespace tavrel::ui
{
/** The window's colours and the three glass panels that the other views draw on. It glows while something plays. */
class Background : public juce::Component, private juce::Timer
{
public:
    Background();

    /** Has the pictures for this many pixels per unit made on the worker pool, so that a paint need not make them. */
    void prepare (float scale);

    /** Eases the glow in or out. Does nothing when there is no change, so it may be called on every tick. */
    void setPlaying (bool);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override;
    void adopt (BackgroundPictures);

    BackgroundPictures pictures;
    bool preparing = false;
    bool playing = false;
    float glow = 0.0f;
    float glowFrom = 0.0f;
    double glowStartMs = 0.0;
    std::shared_ptr<Tasks> tasks;
};
} // namespace tavrel::ui
