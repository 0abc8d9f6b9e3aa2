#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <map>

namespace tavrel::ui
{
using Painter = std::function<void (juce::Graphics&)>;

/** The scale that pictures are rendered at for this context: its own, rounded to a quarter, from 1 to 4. */
float pictureScale (juce::Graphics&);

/** The painter draws from (0, 0) to the area's size. It runs only when no picture of this key, size and scale is kept,
    so the key must hold everything else that the picture depends on. */
void drawCachedPicture (juce::Graphics&, juce::Rectangle<float> area, const juce::String& key, const Painter&);

/** Parts of a key, exact to a tenth of a pixel. */
juce::String lengthKey (float);
juce::String sizeKey (juce::Rectangle<float>);

/** For an owner that keeps its own pictures: what the painter draws within the area, on a transparent ground. */
juce::Image renderPicture (juce::Rectangle<float> area, float scale, const Painter&);

/** Covers the area with a picture rendered at the scale. Where that is the context's own scale, the picture lands on
    the nearest whole pixel and is copied, which is crisper and several times faster than resampling it. */
void drawPicture (juce::Graphics&, const juce::Image&, juce::Rectangle<float> area, float scale);

/** Costly pictures by key and scale, shared by every editor. Message thread only. */
class PictureCache
{
public:
    /** The painter draws in the same coordinates as the area is given in. */
    void draw (juce::Graphics&, juce::Rectangle<float> area, const juce::String& key, const Painter&);

private:
    std::map<juce::String, juce::Image> pictures;
};
} // namespace tavrel::ui
