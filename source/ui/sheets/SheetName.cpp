/*
 * Looks a word up in a fixed table and gives nothing for a word that is not there.
 */
#include "ui/sheets/SheetName.h"

namespace tavrel::ui
{
std::optional<SheetName> parseSheetName (const juce::String& text)
{
    // Case counts: "signin" is found, but "signIn" is not.
    constexpr std::pair<const char*, SheetName> names[] = {
        { "key", SheetName::key },       { "credits", SheetName::credits },   { "spend", SheetName::spend },
        { "signin", SheetName::signIn }, { "settings", SheetName::settings }, { "about", SheetName::about },
        { "rename", SheetName::rename }, { "added", SheetName::added },
    };

    for (const auto& [word, name] : names)
        if (text == word)
            return name;

    return std::nullopt;
}
} // namespace tavrel::ui
