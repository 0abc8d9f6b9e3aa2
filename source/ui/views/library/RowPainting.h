#pragma once

#include "ui/views/library/RowLook.h"

#include <juce_graphics/juce_graphics.h>

namespace tavrel::ui
{
/** The row's bounds and as much around them as its shadow takes. */
juce::Rectangle<int> paintedArea (const RowLook&);

void paintRow (juce::Graphics&, const RowLook&);
} // namespace tavrel::ui
