#pragma once

#include <cstddef>

namespace tavrel
{
/** By how much a font must be made taller on this system for its glyphs to come out as large as on Linux. JUCE sizes
    a font by its line height, which FreeType reads from the font file's 'hhea' table and GDI from the Windows ascent
    and descent of its 'OS/2' table; in Inter Tight the two differ by 18 %. 1 where they agree, or when the file
    cannot be read. */
float fontHeightScale (const void* fontFile, size_t size);
} // namespace tavrel
