#include "platform/Computer.h"

#include <windows.h>

namespace tavrel
{
juce::String computerName()
{
    constexpr DWORD capacity = 128;
    wchar_t name[capacity] {};
    DWORD length = capacity - 1;

    return GetComputerNameExW (ComputerNamePhysicalDnsHostname, name, &length) ? juce::String (name) : juce::String();
}

juce::String machineId()
{
    return juce::SystemStats::getUniqueDeviceID();
}
} // namespace tavrel
