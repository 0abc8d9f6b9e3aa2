#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** Changes when the file is replaced: its last write time in milliseconds, ":" and its size. "0:0" when missing. */
juce::String fileStamp (const juce::File&);
} // namespace tavrel
