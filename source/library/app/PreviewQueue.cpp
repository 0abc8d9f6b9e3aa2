#include "library/app/PreviewQueue.h"

namespace tavrel
{
namespace
{
// Leaves threads of the pool free for what the user asks for.
constexpr size_t maxInFlight = 2;
} // namespace

void PreviewQueue::moveToFront (const juce::String& id)
{
    waiting.removeString (id);
    waiting.insert (0, id);
}

std::optional<juce::String> PreviewQueue::takeNext (Millis now)
{
    while (inFlight.size() < maxInFlight && ! waiting.isEmpty())
    {
        const auto id = waiting[0];
        waiting.remove (0);

        if (! isInFlight (id) && failures.mayRetry (id, now))
            return id;
    }

    return std::nullopt;
}
} // namespace tavrel
