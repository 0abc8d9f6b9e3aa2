#include "plugin/TavrelProcessor.h"

#include "platform/Product.h"

namespace tavrel
{
TavrelProcessor::TavrelProcessor()
    : AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo()))
{
}

const juce::String TavrelProcessor::getName() const
{
    return product::name;
}

bool TavrelProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}
} // namespace tavrel
