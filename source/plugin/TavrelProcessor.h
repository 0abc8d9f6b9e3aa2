#pragma once

#include "plugin/HandOver.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tavrel
{
/** One instance of the plug-in, as the host sees it. The host may make, prepare, save, restore and destroy it on any
    thread. */
class TavrelProcessor final : public juce::AudioProcessor
{
public:
    explicit TavrelProcessor (AppTiming = {});

    /** Message thread. */
    App& getApp() { return handOver->getApp(); }
    Account& getAccount() { return handOver->getAccount(); }

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int size) override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}

    /** The VST3 client lists the one program for the host, and validators fail a program without a name. */
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

private:
    // Shared, because an instance that is destroyed off the message thread leaves its App to be deleted there.
    const std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    const HandOver::Pointer handOver;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrelProcessor)
};
} // namespace tavrel
