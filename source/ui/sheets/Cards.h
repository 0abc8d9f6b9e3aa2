/*
 * Declares the one function that builds cards by name.
 */
#pragma once

#include "ui/sheets/Panel.h"

namespace tavrel::ui
{
std::unique_ptr<Sheets::Panel> makeCard (SheetName, Sheets&, App&, Account&, const juce::String& argument);
} // namespace tavrel::ui
