#include "platform/IsoTime.h"

namespace tavrel
{
namespace
{
/** Follows JUCE's reading: fields of fixed width, each separator optional, a zone of Z or an offset, anything after
    the zone ignored. */
bool hasReadableShape (const juce::String& text)
{
    auto t = text.getCharPointer();

    const auto field = [&t] (int digits, juce::juce_wchar separator)
    {
        for (int i = 0; i < digits; ++i, ++t)
            if (*t < '0' || *t > '9')
                return false;

        if (separator != 0 && *t == separator)
            ++t;

        return true;
    };

    constexpr int fractionDigits = 3;

    if (! (field (4, '-') && field (2, '-') && field (2, 0)))
        return false;

    if (*t == 'T')
    {
        ++t;

        if (! (field (2, ':') && field (2, ':') && field (2, 0)))
            return false;

        if (*t == '.' || *t == ',')
        {
            ++t;

            if (! field (fractionDigits, 0))
                return false;
        }
    }

    const auto zone = *t;

    if (zone == '+' || zone == '-')
    {
        ++t;
        return field (2, ':') && field (2, 0);
    }

    return zone == 0 || zone == 'Z';
}
} // namespace

juce::Time timeFromIso8601 (const juce::String& text)
{
    return hasReadableShape (text) ? juce::Time::fromISO8601 (text) : juce::Time();
}
} // namespace tavrel
