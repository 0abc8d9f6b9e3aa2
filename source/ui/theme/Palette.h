#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tavrel::ui
{
namespace palette
{
inline const juce::Colour ink { 0xff1d1d1f };   // titles and main text
inline const juce::Colour body { 0xff333336 };  // body text
inline const juce::Colour muted { 0xff6e6e73 }; // secondary text and icons
inline const juce::Colour faint { 0xff7d7d83 }; // tertiary text and placeholders

inline const juce::Colour accent { 0xff0071e3 };
inline const juce::Colour meter { 0xff7db3ff }; // where a gradient towards the accent starts

inline const juce::Colour window { 0xfff2f4f8 };
inline const juce::Colour sky { 0xff9dc4ff };
inline const juce::Colour peach { 0xffffc99a };

inline const juce::Colour white { 0xffffffff };
inline const juce::Colour capMid { 0xfff4f6fa };   // the middle of a key's face
inline const juce::Colour capShade { 0xffe9edf3 }; // its lower end
inline const juce::Colour skirt { 0xffd6dce6 };    // the base it stands on
inline const juce::Colour well { 0xffeceff4 };
inline const juce::Colour track { 0xffe7ebf1 };

// These two are only ever used at a low alpha.
inline const juce::Colour deepBlue { 0xff0a1e46 }; // drop shadows
inline const juce::Colour blueGrey { 0xff142850 }; // inner shades and lines
} // namespace palette

/** The colour at an alpha of 0 to 255. For a fraction there is juce::Colour::withAlpha. */
inline juce::Colour withAlphaByte (juce::Colour colour, juce::uint8 alpha)
{
    return colour.withAlpha (alpha);
}
} // namespace tavrel::ui
