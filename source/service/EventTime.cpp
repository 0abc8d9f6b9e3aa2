#include "service/EventTime.h"

namespace tavrel
{
juce::String eventTime (juce::Time time)
{
    const auto local = juce::String::formatted ("%04d-%02d-%02dT%02d:%02d:%02d.%03d", time.getYear(),
                                                time.getMonth() + 1, time.getDayOfMonth(), time.getHours(),
                                                time.getMinutes(), time.getSeconds(), time.getMilliseconds());

    // getUTCOffsetSeconds is an hour out around a change to or from summer time.
    const juce::Time sameDigitsInUtc (time.getYear(), time.getMonth(), time.getDayOfMonth(), time.getHours(),
                                      time.getMinutes(), time.getSeconds(), time.getMilliseconds(), false);
    const auto offset = juce::roundToInt ((sameDigitsInUtc - time).inMinutes());

    if (offset == 0)
        return local + "Z";

    return local + (offset < 0 ? "-" : "+")
           + juce::String::formatted ("%02d:%02d", std::abs (offset) / 60, std::abs (offset) % 60);
}
} // namespace tavrel
