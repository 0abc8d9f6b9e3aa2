/*
 * Works out paths afresh on each call; the cache and mine folders follow dataFolder(), so the
 * environment variable moves both, while the renders folder stays under the user's documents.
 */
#include "platform/Folders.h"

#include "platform/Product.h"

namespace tavrel
{
juce::File userFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (product::name);
}

juce::File dataFolder()
{
    const auto chosen = juce::SystemStats::getEnvironmentVariable ("TAVREL_APP_DATA", {});
    return chosen.isEmpty() ? userFolder() : fileAt (chosen);
}

juce::File cacheFolder()
{
    return dataFolder().getChildFile ("Cache");
}

juce::File mineFolder()
{
    return dataFolder().getChildFile ("Mine");
}

juce::File defaultRendersFolder()
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    return documents.getChildFile (product::name).getChildFile ("Renders");
}

juce::File fileAt (const juce::String& path)
{
    // An empty path must stop here, since getChildFile would turn it into the working folder
    // itself.
    if (path.isEmpty() || juce::File::isAbsolutePath (path))
        return juce::File (path);

    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}
} // namespace tavrel
