#include "plugin/TavrelProcessor.h"

#include "platform/Product.h"
#include "platform/ValueTrees.h"
#include "plugin/TavrelEditor.h"

namespace tavrel
{
TavrelProcessor::TavrelProcessor (AppTiming timing)
    : AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo())),
      handOver (HandOver::create (engine, std::move (timing)))
{
}

const juce::String TavrelProcessor::getName() const
{
    return product::name;
}

void TavrelProcessor::prepareToPlay (double sampleRate, int)
{
    engine->prepare (sampleRate);
    handOver->setSampleRate (sampleRate);
}

void TavrelProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto offline = isNonRealtime();

    // A host that bounces on the message thread would otherwise wait here for a message that it is holding up itself.
    if (offline)
        handOver->catchUp();

    buffer.clear();
    engine->process (buffer, getPlayHead(), midi, offline);
}

bool TavrelProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void TavrelProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    juce::MemoryOutputStream stream (destination, false);
    handOver->getSnapshot().toValueTree().writeToStream (stream);
}

void TavrelProcessor::setStateInformation (const void* data, int size)
{
    const auto tree = readValueTree (data, static_cast<size_t> (juce::jmax (0, size)));

    if (tree.hasType (ProjectState::treeType))
        handOver->restore (ProjectState::fromValueTree (tree));
}

juce::AudioProcessorEditor* TavrelProcessor::createEditor()
{
    return new TavrelEditor (*this);
}
} // namespace tavrel
