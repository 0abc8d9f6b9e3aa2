/*
 * Holds the songs as a constant table of text scores, ready to be parsed and sung. Each row
 * combines a key note, trait flags, a tempo and a melody in scale degrees, and the row order
 * decides the catalogue order. Nothing is computed here: phrases hands out a view of the table.
 */
#include "standin/songs/Phrases.h"

namespace tavrel::standin
{
namespace
{
using enum Phrase::Trait;

// Degrees count from the key note, so changing that number transposes the whole row. major is 0
// and sets no bit: major | group equals group alone, and a row is major when minor is absent. A
// hook beat of 4 is the length of the opening line with its rest, as in Honey: .5 + .5 + 1 + 1.5 +
// .5. A melody split over two literals needs the space that ends the first, or two notes would run
// together. The loop rows end on a half-beat rest, which counts towards the repeated length.
constexpr Phrase table[] {
    { "Ember", 57, minor, 84, 0, "5:hoh:1 8:oh:1.5 7:oh:.5 5:wah:1 4:ah:.5 5:ah:.25 4:ah:.25 3:yeh:1 1:eh:2" },
    { "Daylight", 60, major | group, 96, 0, "3:hah:1 5:ah:1 6:leh:1.5 5:eh:.5 3:loo:1 2:oo:1 1:yah:2" },
    { "Velvet", 62, minor, 76, 0, "1:moo:.5 3:oo:.5 5:oo:2 4:woh:.5 3:oh:.25 4:oh:.25 3:oh:1 0:oo:.5 1:oo:2.5" },
    { "Honey", 55, major, 104, 4,
      "1:lah:.5 2:lah:.5 3:lah:1 5:lah:1.5 0:rest:.5 "
      "8:heh:1.5 6:eh:.5 5:yeh:1 6:eh:.5 5:eh:.5 3:oh:1 2:oh:.5 1:oh:2.5" },
    { "Midnight", 64, minor | group | loop, 90, 0, "1:hoo:1.5 3:oo:.5 5:wah:2 4:ah:1 3:oh:1 1:oo:1.5 0:rest:.5" },
    { "Meadow", 65, major, 88, 0,
      "-2:oh:.5 1:woh:1 2:oh:.5 3:yeh:1.5 5:eh:.5 3:lah:.5 2:ah:.5 1:ah:.5 -1:ah:.5 1:oh:2" },
    { "Smoke", 48, minor, 72, 0,
      "5:moh:1.5 7:oh:.5 8:wah:1.5 7:ah:.25 5:ah:.25 4:oh:1 3:oh:.5 4:oh:.25 3:oh:.25 1:oo:2" },
    { "Golden", 62, major | group, 112, 4,
      "1:oo:1 2:oo:1 3:oo:1.5 0:rest:.5 5:hah:2 6:ah:1 5:ah:1 4:leh:1 2:loo:1 1:yah:2" },
    { "Drift", 66, minor | loop, 120, 0,
      "1:heh:.75 1:yeh:.75 3:yeh:.5 4:oh:1 3:oh:.5 0:rest:.5 5:heh:.75 4:yeh:.75 3:yeh:.5 1:oh:1.5 0:rest:.5" },
    { "Sunday", 58, major | group, 70, 0, "5:hoh:1 6:oh:.5 8:oh:.5 10:yeh:2 9:eh:.5 8:eh:.5 6:ah:1 8:mah:2" },
    { "Rain", 59, minor, 92, 0, "8:hee:1.5 7:ee:.5 5:yah:1.5 0:rest:.5 4:loh:.5 5:oh:.5 3:oh:.5 2:oh:.5 1:woo:2" },
    { "Lantern", 63, major, 80, 0, "3:loo:1 5:oo:.5 6:oo:.5 5:lah:2 3:ah:.25 2:ah:.25 1:ah:.5 2:loh:1 1:oh:2" },
    { "Harbour", 55, minor | group, 78, 0, "5:moh:1 8:oh:2 7:wah:1 6:ah:1 7:ah:1 8:oh:2" },
    { "Clover", 57, major | loop, 124, 0,
      "5:lah:.5 5:lah:.5 6:lah:.5 8:lah:1 6:ah:.5 5:loh:1 3:lah:.5 5:lah:.5 2:lah:1 1:loh:1.5 0:rest:.5" },
    { "Afterglow", 65, minor, 100, 4,
      "1:moo:1 0:oo:.5 1:oo:.5 3:oo:1.5 0:rest:.5 "
      "5:hah:2.5 4:ah:.25 3:ah:.25 4:yeh:1 3:eh:.5 1:eh:.5 0:oh:.5 1:oh:2.5" },
    { "River", 52, major, 86, 0, "3:woh:.5 5:oh:.5 8:oh:2 6:yeh:.5 5:eh:.5 6:eh:.25 5:eh:.25 3:eh:1 2:oh:.5 1:oh:2" },
    { "Echo", 61, minor | loop, 128, 0,
      "5:eh:1 3:oh:.75 0:rest:.25 5:eh:1 3:oh:.75 0:rest:.25 7:heh:.5 5:eh:.5 4:oh:.5 3:oh:.5 1:oh:1.5 0:rest:.5" },
    { "Halo", 56, major | group, 74, 0, "8:hah:2 7:ah:1 6:loh:1 5:oh:1 7:ah:1 8:ah:2" },
    { "Indigo", 58, minor, 82, 0,
      "3:yeh:.5 4:eh:.5 5:eh:1.5 8:hee:1 7:yah:.25 5:ah:.25 4:ah:.25 3:ah:.25 4:ah:.5 3:woh:1 1:oh:2" },
    { "Paper", 59, major, 108, 0,
      "1:moo:.5 3:moo:.5 5:mah:1 5:mah:.5 6:ah:.5 5:ah:.75 0:rest:.25 4:mah:.5 3:mah:.5 2:moh:1 1:oh:2" },
    { "Winter", 63, minor | group, 98, 4,
      "3:hoo:2 2:oo:1.5 0:rest:.5 5:hah:1.5 6:ah:.5 5:ah:1 4:oh:1 3:oh:1 2:oh:1 1:oo:2" },
    { "Bloom", 61, major, 94, 0, "1:loo:.5 2:oo:.5 3:oo:.5 5:oo:.5 8:wah:2 6:ah:.5 5:ah:.5 3:yeh:.5 2:eh:.5 1:eh:2" },
    { "Shadow", 56, minor, 110, 0,
      "8:hoh:1 5:oh:1 7:woh:.5 8:oh:.5 5:oh:.75 0:rest:.25 4:yeh:.5 5:eh:.25 4:eh:.25 3:eh:1 1:yah:2" },
    { "Skyline", 66, major | group | loop, 116, 0,
      "1:heh:1 3:yah:1 5:hoh:1.5 0:rest:.5 3:heh:1 2:yah:1 1:hoh:1.5 0:rest:.5" },
};
} // namespace

// The table has static storage, so the span stays valid for the whole run and several threads can
// read it.
std::span<const Phrase> phrases()
{
    return table;
}
} // namespace tavrel::standin
