#pragma once

#include "standin/Exchange.h"
#include "standin/State.h"

namespace tavrel::standin
{
/** The plug-in's side: the JSON endpoints and the audio files. Nothing for any other path. */
std::optional<Answer> answerPlugIn (State&, const Call&);
} // namespace tavrel::standin
