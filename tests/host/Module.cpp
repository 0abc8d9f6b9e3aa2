/*
 * Loads the plug-in's binary by hand, without JUCE's hosting, and drives its components straight
 * through the VST3 interfaces. Module loads the file, calls its entry function and fetches the
 * factory, then undoes this in reverse. RawInstance takes a component from that factory through
 * state, setup and activation to processing, and must be gone before its Module unloads the code.
 * isMapped and numThreads show what unloading has left behind.
 */
#include "host/Module.h"

#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <gtest/gtest.h>
#include <juce_VST3Headers.h>

#if JUCE_WINDOWS
#include <windows.h>

#include <tlhelp32.h>
#else
#include <dlfcn.h>
#endif

namespace tavrel::test
{
using namespace Steinberg;

namespace
{
#if JUCE_WINDOWS
using Enter = bool (*)();
constexpr auto enterName = "InitDll";
constexpr auto leaveName = "ExitDll";

void* load (const juce::File& file)
{
    return LoadLibraryW (file.getFullPathName().toWideCharPointer());
}

void* symbol (void* handle, const char* name)
{
    return reinterpret_cast<void*> (GetProcAddress (static_cast<HMODULE> (handle), name));
}

void unload (void* handle)
{
    FreeLibrary (static_cast<HMODULE> (handle));
}
#else
using Enter = bool (*) (void*);
// Takes the library's handle, unlike the Windows entry, which is why the constructor calls it in
// two ways.
constexpr auto enterName = "ModuleEntry";
constexpr auto leaveName = "ModuleExit";

void* load (const juce::File& file)
{
    // RTLD_NOW resolves every symbol here, so that a missing one fails the load and not a later
    // call. RTLD_LOCAL keeps the plug-in's symbols from being used to resolve those of other
    // libraries.
    return dlopen (file.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
}

void* symbol (void* handle, const char* name)
{
    return dlsym (handle, name);
}

void unload (void* handle)
{
    dlclose (handle);
}
#endif
} // namespace

juce::File Module::binaryOf (const juce::File& bundle)
{
#if JUCE_WINDOWS
    return bundle; // the host is pointed at the module itself
#else
    // The VST3 bundle layout on Linux: X.vst3 holds Contents/x86_64-linux/X.so.
    return bundle.getChildFile ("Contents/x86_64-linux/" + bundle.getFileNameWithoutExtension() + ".so");
#endif
}

bool Module::isMapped (const juce::File& bundle)
{
#if JUCE_WINDOWS
    // GetModuleHandleW does not raise the module's reference count, so there is nothing to give
    // back.
    return GetModuleHandleW (binaryOf (bundle).getFullPathName().toWideCharPointer()) != nullptr;
#else
    // RTLD_NOLOAD gives a handle only if the library is loaded already, but that handle counts as
    // a reference. Without the dlclose below, asking would itself keep the module mapped.
    auto* handle = dlopen (binaryOf (bundle).getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_NOLOAD);

    if (handle != nullptr)
        dlclose (handle);

    return handle != nullptr;
#endif
}

Module::Module (const juce::File& bundle)
{
    handle = load (binaryOf (bundle));

    if (handle == nullptr)
    {
        ADD_FAILURE() << "Cannot load " << binaryOf (bundle).getFullPathName();
        return;
    }

    const auto enter = reinterpret_cast<Enter> (symbol (handle, enterName));
    const auto getFactory = reinterpret_cast<IPluginFactory* (*) ()> (symbol (handle, "GetPluginFactory"));

#if JUCE_WINDOWS
    const auto entered = enter != nullptr && enter();
#else
    const auto entered = enter != nullptr && enter (handle);
#endif

    // The order matters: the factory is asked for only once the entry function has succeeded. On
    // failure it stays null, which callers check through getFactory.
    if (! entered || getFactory == nullptr || (factory = getFactory()) == nullptr)
        ADD_FAILURE() << "The module exports no " << enterName << " or factory, or refuses to start";
}

Module::~Module()
{
    if (handle == nullptr)
        return;

    // The factory's release and the leave function both run code inside the module, so they come
    // before the unloading.
    if (factory != nullptr)
        factory->release();

    if (const auto leave = reinterpret_cast<bool (*)()> (symbol (handle, leaveName)); leave == nullptr || ! leave())
        ADD_FAILURE() << "The module exports no " << leaveName << ", or it failed";

    unload (handle);
}

int numThreads()
{
#if JUCE_WINDOWS
    const auto snapshot = CreateToolhelp32Snapshot (TH32CS_SNAPTHREAD, 0);
    // Thread32First fails unless dwSize is set beforehand. The snapshot covers the whole system,
    // so the loop counts only the threads of this process.
    THREADENTRY32 entry { .dwSize = sizeof (THREADENTRY32) };
    auto count = 0;

    for (auto more = Thread32First (snapshot, &entry); more; more = Thread32Next (snapshot, &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;

    CloseHandle (snapshot);
    return count;
#else
    // Linux keeps one directory here for each thread of the process.
    return juce::File ("/proc/self/task").getNumberOfChildFiles (juce::File::findDirectories);
#endif
}

struct RawInstance::Parts
{
    IPtr<Vst::IComponent> component;
    IPtr<Vst::IAudioProcessor> audio;
    std::vector<float> left, right;
};

RawInstance::RawInstance (IPluginFactory& factory, const juce::MemoryBlock& project, double sampleRate)
    : parts (std::make_unique<Parts>())
{
    PClassInfo info;
    Vst::IComponent* component = nullptr;

    // Class 0 is the processor, as the factory table in the identity tests has it.
    if (factory.getClassInfo (0, &info) == kResultOk
        && factory.createInstance (info.cid, Vst::IComponent::iid, reinterpret_cast<void**> (&component)) == kResultOk)
        parts->component = owned (component);

    if (parts->component == nullptr || parts->component->initialize (nullptr) != kResultOk)
    {
        ADD_FAILURE() << "The factory makes no working component";
        return;
    }

    // MemoryStream wants writable memory and does not copy it, so this copy has to last until
    // setState has returned.
    auto copy = project;
    MemoryStream state (copy.getData(), static_cast<TSize> (copy.getSize()));
    parts->audio = FUnknownPtr<Vst::IAudioProcessor> (parts->component);

    // The 1024 here is the largest block that process may then be asked for.
    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, 1024, sampleRate };

    // VST3 sets the order: setup while the component is inactive, then the bus, then activation.
    // The first refusal skips the rest.
    if (parts->audio == nullptr || parts->component->setState (&state) != kResultOk
        || parts->audio->setupProcessing (setup) != kResultOk
        || parts->component->activateBus (Vst::kAudio, Vst::kOutput, 0, true) != kResultOk
        || parts->component->setActive (true) != kResultOk)
    {
        ADD_FAILURE() << "The component refuses its state, its setup or to start";
        return;
    }

    parts->audio->setProcessing (true);
    // Set only when every step has succeeded; the destructor takes it as the sign that there is
    // processing to stop.
    processor = parts->audio.get();
}

void RawInstance::process (int frames)
{
    parts->left.assign ((size_t) frames, 0.0f);
    parts->right.assign ((size_t) frames, 0.0f);
    // Taken after both assigns, which may move the vectors' memory.
    float* channels[] = { parts->left.data(), parts->right.data() };

    Vst::AudioBusBuffers output;
    output.numChannels = 2;
    output.channelBuffers32 = channels;

    // No inputs or events are given, so a call is a bare callback without a note.
    Vst::ProcessData data;
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = frames;
    data.numOutputs = 1;
    data.outputs = &output;
    parts->audio->process (data);
}

RawInstance::~RawInstance()
{
    if (processor != nullptr)
    {
        parts->audio->setProcessing (false);
        parts->component->setActive (false);
    }

    // Also needed for a component that was made but refused to start, so it does not depend on
    // processor.
    if (parts->component != nullptr)
        parts->component->terminate();
}
} // namespace tavrel::test
