#pragma once

#include "standin/Vocal.h"
#include "standin/songs/Phrases.h"

namespace tavrel::standin
{
/** Sings the phrase now, for its peaks. Its files are encoded when they are asked for. */
Vocal sungVocal (const Phrase&);

/** All the phrases, numbered from 1 and sung in parallel. */
std::vector<Vocal> sungCatalogue();
} // namespace tavrel::standin
