#include "platform/Computer.h"

#include "platform/Values.h"

#include <climits>
#include <unistd.h>

namespace tavrel
{
juce::String computerName()
{
    char name[HOST_NAME_MAX + 1] {};

    if (::gethostname (name, HOST_NAME_MAX) != 0)
        return {};

    return textFromUtf8 (name).upToFirstOccurrenceOf (".", false, false);
}

juce::String machineId()
{
    // JUCE's identifier forks the host six times to find it, and is alike on all computers of one model.
    return juce::File ("/etc/machine-id").loadFileAsString();
}
} // namespace tavrel
