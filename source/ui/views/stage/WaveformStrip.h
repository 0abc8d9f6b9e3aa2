#pragma once

#include "ui/views/stage/Waveform.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel
{
class App;
}

namespace tavrel::ui
{
/** The selected vocal's waveform in a well, coloured as far as the stage has played it. */
class WaveformStrip final : public juce::Component
{
public:
    explicit WaveformStrip (const App&);

    void refresh();
    void tick();

    void paint (juce::Graphics&) override;
    void resized() override { pictures = {}; }

private:
    /** Where the peaks come from: a render when there is one, else the catalogue. */
    struct Source
    {
        juce::String vocalId;
        std::optional<int> clipSerial;
        bool reversed = false;

        bool operator== (const Source&) const = default;
    };

    /** Drawn once per shape, so that a moving playhead only changes a clip. */
    struct Pictures
    {
        juce::Image unplayed, played;
        float scale = 0.0f;
    };

    void updateWaveform();
    void peaksChanged();
    void paintPeaks (juce::Graphics&, juce::Rectangle<float>);
    void paintFlatBar (juce::Graphics&, juce::Rectangle<float>) const;

    const App& app;
    Source source;
    Waveform waveform;
    Pictures pictures;
    float playhead = 0.0f;
    bool outOfReach = false;
};
} // namespace tavrel::ui
