#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel
{
class App;
}

/** The stage's texts, as values that tell when they need repainting. */
namespace tavrel::ui
{
struct StageHeading
{
    static StageHeading of (const App&);

    void paint (juce::Graphics&, juce::Rectangle<int> titleArea, juce::Rectangle<int> subtitleArea) const;
    bool operator== (const StageHeading&) const = default;

    juce::String title;
    juce::String subtitle;

    /** When above 0, its badge stands in for the title. */
    int catalogueNumber = 0;
};

/** Such as "Gospel" and " 50%". Both are empty without a selected vocal. */
struct ProfileLine
{
    static ProfileLine of (const App&);

    void paint (juce::Graphics&, juce::Rectangle<int> area) const;
    bool operator== (const ProfileLine&) const = default;

    juce::String name;
    juce::String amount;
};
} // namespace tavrel::ui
