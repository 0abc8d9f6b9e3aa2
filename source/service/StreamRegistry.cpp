#include "service/StreamRegistry.h"

namespace tavrel
{
StreamRegistry& StreamRegistry::instance()
{
    static StreamRegistry registry;
    return registry;
}

void StreamRegistry::add (WebStream& stream)
{
    const std::scoped_lock guard (lock);
    streams.insert (&stream);

    if (cancelled)
        stream.cancel();
}

void StreamRegistry::remove (WebStream& stream)
{
    const std::scoped_lock guard (lock);
    streams.erase (&stream);
}

void StreamRegistry::cancelAll()
{
    cancelled = true;
    const std::scoped_lock guard (lock);

    for (auto* stream : streams)
        stream->cancel();
}
} // namespace tavrel
