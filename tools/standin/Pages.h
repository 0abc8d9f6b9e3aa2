#pragma once

#include "standin/Exchange.h"
#include "standin/State.h"

namespace tavrel::standin
{
/** The browser's side. There is one account and no password: whoever is at this computer is its holder. */
Reply answerBrowser (State&, const Call&);

/** Whether a hand-off may lead there. */
bool isPage (const juce::String& path);
} // namespace tavrel::standin
