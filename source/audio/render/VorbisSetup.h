#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** Whether the decoder can be trusted with this Ogg Vorbis stream's codebooks. Given a book whose codeword lengths
    make no code, the system's decoder fails to prepare it, keeps it zeroed all the same, and divides by its
    dimensions: a damaged or hostile file would crash the host. False, too, for a book without dimensions and for a
    setup header that cannot be read to its last book. Reads from the stream's position onwards. */
bool hasSoundCodebooks (juce::InputStream&);
} // namespace tavrel
