#pragma once

#include <juce_graphics/juce_graphics.h>

/** The main view is always laid out at this one size; the editor scales it. */
namespace tavrel::ui::baseLayout
{
inline constexpr int width = 1120;
inline constexpr int height = 600;

inline const juce::Rectangle<int> topBar { 14, 12, 1092, 48 };
inline const juce::Rectangle<int> stage { 14, 76, 420, 510 };
inline const juce::Rectangle<int> library { 448, 76, 658, 510 };

inline constexpr float topBarCornerRadius = 16.0f;
inline constexpr float panelCornerRadius = 22.0f;
} // namespace tavrel::ui::baseLayout
