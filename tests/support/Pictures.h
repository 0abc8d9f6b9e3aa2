#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::test
{
/** What the painter draws on a transparent ground. The size is in its own units. */
inline juce::Image painted (int width, int height, float scale, const std::function<void (juce::Graphics&)>& painter)
{
    juce::Image picture (juce::Image::ARGB, juce::roundToInt (scale * (float) width),
                         juce::roundToInt (scale * (float) height), true);
    {
        juce::Graphics g (picture);
        g.addTransform (juce::AffineTransform::scale (scale));
        painter (g);
    }
    return picture;
}

/** The largest difference in any premultiplied channel, from 0 to 255, between two pictures of one size. */
inline int largestDifference (const juce::Image& first, const juce::Image& second)
{
    const juce::Image::BitmapData firstData (first, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData secondData (second, juce::Image::BitmapData::readOnly);
    auto largest = 0;

    for (int y = 0; y < first.getHeight(); ++y)
    {
        for (int x = 0; x < first.getWidth(); ++x)
        {
            const auto a = firstData.getPixelColour (x, y).getPixelARGB();
            const auto b = secondData.getPixelColour (x, y).getPixelARGB();
            largest = std::max ({ largest, std::abs (a.getAlpha() - b.getAlpha()), std::abs (a.getRed() - b.getRed()),
                                  std::abs (a.getGreen() - b.getGreen()), std::abs (a.getBlue() - b.getBlue()) });
        }
    }

    return largest;
}
} // namespace tavrel::test
