#include "service/Replies.h"

#include "platform/Values.h"

namespace tavrel
{
juce::String textIn (const juce::var& json, const char* key)
{
    const auto& value = json[key];
    return isNumber (value) ? value.toString() : stringOrEmpty (value);
}

int balanceIn (const juce::var& json)
{
    const auto& balance = json["balance"];
    return isNumber (balance) ? std::max (0, toInt (balance)) : -1;
}
} // namespace tavrel
