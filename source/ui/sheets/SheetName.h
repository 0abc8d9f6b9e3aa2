#pragma once

#include <juce_core/juce_core.h>

namespace tavrel::ui
{
/** The argument of credits, spend and rename is a vocal id. The others take none. */
enum class SheetName
{
    key,
    credits,
    spend,
    signIn,
    settings,
    about,
    rename,
    added
};

/** "key", "credits", "spend", "signin", "settings", "about", "rename" or "added", exactly as written here. */
std::optional<SheetName> parseSheetName (const juce::String&);
} // namespace tavrel::ui
