#pragma once

#include "library/app/Deadline.h"

#include <functional>

namespace tavrel
{
/** The clock and the periods of App's background work. Only tests change them. */
struct AppTiming
{
    std::function<Millis()> now = juce::Time::getMillisecondCounter;

    /** The pause between two previews that are fetched unasked. */
    int prefetchPeriodMs = 1'500;

    int offlineProbePeriodMs = 15'000;

    /** How often the cache folder is checked for what other instances, or the user, did to it. */
    int surveyPeriodMs = 10'000;
};
} // namespace tavrel
