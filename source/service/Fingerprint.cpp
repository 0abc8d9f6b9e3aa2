#include "service/Fingerprint.h"

#include "platform/Computer.h"
#include "platform/Folders.h"
#include "platform/Values.h"
#include "platform/WholeFile.h"

#include <juce_cryptography/juce_cryptography.h>

namespace tavrel
{
namespace
{
constexpr int shortestStoredId = 16;

juce::String storedOrNewId (const juce::File& file)
{
    const auto bytes = readWholeFile (file).value_or (juce::MemoryBlock());
    auto id = textFromUtf8 ({ bytes.begin(), bytes.getSize() }).trim();

    if (id.length() < shortestStoredId)
    {
        id = juce::Uuid().toDashedString() + "-" + juce::Uuid().toDashedString();
        writeWholeFile (file, id);
    }

    return id;
}
} // namespace

juce::String deviceFingerprint()
{
    return makeFingerprint (machineId(), dataFolder().getChildFile ("device-id"));
}

juce::String makeFingerprint (const juce::String& machineId, const juce::File& deviceIdFile)
{
    const auto id = machineId.trim();
    const auto text = "tavrel:" + (id.isNotEmpty() ? id : storedOrNewId (deviceIdFile));
    return juce::SHA256 (text.toUTF8()).toHexString();
}
} // namespace tavrel
