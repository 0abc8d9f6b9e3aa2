/*
 * Hands JUCE's plug-in wrapper a new processor, which the wrapper owns.
 */
#include "plugin/TavrelProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new tavrel::TavrelProcessor;
}
