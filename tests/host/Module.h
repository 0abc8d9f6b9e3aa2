#pragma once

#include <juce_core/juce_core.h>

namespace Steinberg
{
class IPluginFactory;
}

namespace tavrel::test
{
/** The plug-in's module loaded by hand, as a host loads it before it asks the factory for anything, so that a test can
    also unload it: JUCE's hosting keeps every module it has opened until the program ends. */
class Module
{
public:
    /** Loads and enters it. Fails the test when it cannot. */
    explicit Module (const juce::File& bundle);

    /** Leaves and unloads it. */
    ~Module();

    /** Null when the module did not load. */
    Steinberg::IPluginFactory* getFactory() const { return factory; }

    /** The binary inside the bundle. */
    static juce::File binaryOf (const juce::File& bundle);

    /** Whether the system has the binary mapped into this process, whoever loaded it. */
    static bool isMapped (const juce::File& bundle);

private:
    void* handle = nullptr;
    Steinberg::IPluginFactory* factory = nullptr;

    JUCE_DECLARE_NON_COPYABLE (Module)
};

/** Of this process, counted by the system. */
int numThreads();

/** An instance made straight from the factory, with its state restored, active and processing, and fed silent blocks.
    Destroying it ends its processing and terminates it. */
class RawInstance
{
public:
    RawInstance (Steinberg::IPluginFactory&, const juce::MemoryBlock& project, double sampleRate);
    ~RawInstance();

    bool isWorking() const { return processor != nullptr; }
    void process (int frames);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    void* processor = nullptr;

    JUCE_DECLARE_NON_COPYABLE (RawInstance)
};
} // namespace tavrel::test
