#pragma once

#include "ui/sheets/Panel.h"

namespace tavrel::ui
{
/** The card that goes by a name, or null when there is none. */
std::unique_ptr<Sheets::Panel> makeCard (SheetName, Sheets&, App&, Account&, const juce::String& argument);
} // namespace tavrel::ui
