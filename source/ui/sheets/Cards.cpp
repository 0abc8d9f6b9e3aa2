#include "ui/sheets/Cards.h"

namespace tavrel::ui
{
std::unique_ptr<Sheets::Panel> makeCard (SheetName, Sheets&, App&, Account&, const juce::String&)
{
    return nullptr;
}
} // namespace tavrel::ui
