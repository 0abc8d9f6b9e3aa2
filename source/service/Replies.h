#pragma once

#include <juce_core/juce_core.h>

/** Readings of the service's replies that the account and the device link have in common. */
namespace tavrel
{
/** A text, or a number written as one; empty for anything else. */
juce::String textIn (const juce::var& json, const char* key);

/** The "balance", never below 0; -1 when it is missing or not a number. */
int balanceIn (const juce::var& json);
} // namespace tavrel
