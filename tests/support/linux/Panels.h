#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::test
{
/** A desktop's panels as its window manager tells them, for as long as this lives: the work area that it lists, one
    for all its desktops, and which desktop is the current one. JUCE 7.0.5 on Linux takes the whole monitor for the work
    area all the same. */
class DesktopPanels
{
public:
    /** By default, 32 px at the top of a screen of 1920 x 1200 and 200 px at its bottom. */
    explicit DesktopPanels (juce::Rectangle<int> area = { 0, 32, 1920, 968 }, int currentDesktop = 0);
    ~DesktopPanels();

    const juce::Rectangle<int> workArea;

    JUCE_DECLARE_NON_COPYABLE (DesktopPanels)
};
} // namespace tavrel::test
