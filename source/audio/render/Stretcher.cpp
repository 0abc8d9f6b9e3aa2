#include "audio/render/Stretcher.h"

#include <stretch-module.h>

#include <cmath>
#include <span>
#include <stdexcept>

/** What the translated module's imports are given to work on. */
struct Z_a_instance_t
{
    ~Z_a_instance_t() { Z_stretch_free (&module); }

    wasm_rt_memory_t& getMemory() { return *Z_stretchZ_e (&module); }

    /** Valid until the next call into the module, which may move its memory. */
    uint8_t* bytesAt (size_t offset, size_t size)
    {
        if (offset + size > getMemory().size)
            wasm_rt_trap (WASM_RT_TRAP_OOB);

        return getMemory().data + offset;
    }

    Z_stretch_instance_t module {};
    std::stop_token stop;
};

namespace tavrel
{
namespace
{
constexpr uint32_t randomSeed = 24301;
constexpr double formantBaseHz = 600.0;
constexpr uint32_t wasmPageSize = 65536;

// The release's names are minified; its JavaScript file holds the map.
namespace exported
{
constexpr auto constructStatics = Z_stretchZ_f;
constexpr auto setBuffers = Z_stretchZ_h;
constexpr auto blockSamples = Z_stretchZ_i;
constexpr auto intervalSamples = Z_stretchZ_j;
constexpr auto inputLatency = Z_stretchZ_k;
constexpr auto outputLatency = Z_stretchZ_l;
constexpr auto presetDefault = Z_stretchZ_n;
constexpr auto setTransposeFactor = Z_stretchZ_q;
constexpr auto setFormantFactor = Z_stretchZ_s;
constexpr auto setFormantBase = Z_stretchZ_u;
constexpr auto seek = Z_stretchZ_v;
constexpr auto process = Z_stretchZ_w;
constexpr auto flush = Z_stretchZ_x;
} // namespace exported

struct Runtime
{
    Runtime()
    {
        wasm_rt_init();
        Z_stretch_init_module();
    }

    ~Runtime() { wasm_rt_free(); }
};
} // namespace

class Stretcher::Library
{
public:
    Library (int channels, double sampleRate, std::stop_token stop) : numChannels (static_cast<u32> (channels))
    {
        static const Runtime runtime;

        instance.stop = std::move (stop);
        Z_stretch_instantiate (module, &instance);
        exported::constructStatics (module);
        exported::presetDefault (module, numChannels, static_cast<float> (sampleRate));
        exported::setFormantFactor (module, 1.0f, true);
        exported::setFormantBase (module, static_cast<float> (formantBaseHz / sampleRate));
    }

    /** The release does not export the library's exact mode, so this is made of the same steps. */
    juce::AudioBuffer<float> stretch (const juce::AudioBuffer<float>& input, double pitchFactor, double timeFactor)
    {
        jassert (static_cast<u32> (input.getNumChannels()) == numChannels);

        const auto stretched = [timeFactor] (u32 samples)
        { return static_cast<u32> (std::llround (samples * timeFactor)); };

        const auto length = static_cast<u32> (input.getNumSamples());
        const auto padding = exported::blockSamples (module) + exported::intervalSamples (module);
        const auto seekLength = exported::inputLatency (module);
        const auto outputLatency = exported::outputLatency (module);
        const auto processedIn = length + 2 * padding - seekLength;
        const auto processedOut = stretched (processedIn);
        const auto keptStart = outputLatency + stretched (padding);
        const auto keptEnd = keptStart + stretched (length);

        exported::setTransposeFactor (module, static_cast<float> (pitchFactor), 0.0f);
        allocateRuns (std::max ({ processedIn, processedOut, outputLatency }));

        // The padding is longer than the seek, which therefore sees only silence.
        exported::seek (module, seekLength, 1.0 / timeFactor);

        for (u32 channel = 0; channel < numChannels; ++channel)
            std::copy_n (input.getReadPointer (static_cast<int> (channel)), length,
                         inputRun (channel).subspan (padding - seekLength).begin());

        juce::AudioBuffer<float> output (input.getNumChannels(), static_cast<int> (keptEnd - keptStart));
        output.clear();

        const auto collect = [&] (u32 producedStart, u32 producedEnd)
        {
            const auto start = std::max (producedStart, keptStart);
            const auto end = std::min (producedEnd, keptEnd);

            for (u32 channel = 0; start < end && channel < numChannels; ++channel)
                std::ranges::copy (outputRun (channel).subspan (start - producedStart, end - start),
                                   output.getWritePointer (static_cast<int> (channel)) + (start - keptStart));
        };

        exported::process (module, processedIn, processedOut);
        collect (0, processedOut);

        if (keptEnd > processedOut)
        {
            exported::flush (module, outputLatency);
            collect (processedOut, processedOut + outputLatency);
        }

        return output;
    }

private:
    /** The module reads from one run of floats per channel, which starts silent, and writes to another. */
    void allocateRuns (u32 length)
    {
        // The module works out the size in 32 bits.
        if (2.0 * numChannels * length * sizeof (float) > std::numeric_limits<int32_t>::max())
            throw std::bad_alloc();

        runLength = length;
        runsOffset = exported::setBuffers (module, numChannels, length);

        for (u32 channel = 0; channel < numChannels; ++channel)
            std::ranges::fill (inputRun (channel), 0.0f);
    }

    std::span<float> inputRun (u32 channel)
    {
        const auto size = runLength * sizeof (float);
        return { reinterpret_cast<float*> (instance.bytesAt (runsOffset + channel * size, size)), runLength };
    }

    std::span<float> outputRun (u32 channel) { return inputRun (numChannels + channel); }

    Z_a_instance_t instance;
    Z_stretch_instance_t* const module = &instance.module;
    const u32 numChannels;
    size_t runsOffset = 0;
    size_t runLength = 0;
};

Stretcher::Stretcher (int numChannels, double sampleRate, std::stop_token stop)
    : library (std::make_unique<Library> (numChannels, sampleRate, std::move (stop)))
{
}

Stretcher::~Stretcher() = default;

juce::AudioBuffer<float> Stretcher::process (const juce::AudioBuffer<float>& input, double pitchFactor,
                                             double timeFactor) &&
{
    const juce::ScopedNoDenormals noDenormals;
    return library->stretch (input, pitchFactor, timeFactor);
}
} // namespace tavrel

/** The module's source of random bytes, from which it seeds its generator. */
u32 Z_aZ_a (Z_a_instance_t* instance, u32 offset, u32 size)
{
    auto* bytes = instance->bytesAt (offset, size);

    for (u32 i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t> (tavrel::randomSeed >> (8 * (i % sizeof (tavrel::randomSeed))));

    return 0;
}

/** The module's request to grow its heap to a size. */
u32 Z_aZ_b (Z_a_instance_t* instance, u32 size)
{
    auto& memory = instance->getMemory();
    const auto pages = std::max (size / tavrel::wasmPageSize + 1, memory.pages);

    if (wasm_rt_grow_memory (&memory, pages - memory.pages) == std::numeric_limits<uint32_t>::max())
        throw std::bad_alloc();

    return 1;
}

/** The module's memcpy, which it calls every few milliseconds throughout a stretch. A stop leaves the module the way
    that a trap does, and the instance is not used again. */
void Z_aZ_c (Z_a_instance_t* instance, u32 target, u32 source, u32 size)
{
    if (instance->stop.stop_requested())
        throw std::runtime_error ("The stretch was stopped");

    std::memmove (instance->bytesAt (target, size), instance->bytesAt (source, size), size);
}

/** The module's abort. */
void Z_aZ_d (Z_a_instance_t*)
{
    wasm_rt_trap (WASM_RT_TRAP_UNREACHABLE);
}

// The runtime's hooks, which cmake/Stretch.cmake names.
extern "C" void tavrelStretchTrap (int);
extern "C" void* tavrelStretchAllocate (size_t, size_t);

void tavrelStretchTrap (int code)
{
    throw std::runtime_error (wasm_rt_strerror (static_cast<wasm_rt_trap_t> (code)));
}

void* tavrelStretchAllocate (size_t count, size_t size)
{
    if (auto* memory = std::calloc (count, size))
        return memory;

    throw std::bad_alloc();
}
