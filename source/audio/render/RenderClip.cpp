/*
 * Renders one clip in a fixed chain: trim and reverse, resample, stretch, widen to stereo, fade,
 * effects, gain and ceiling. An empty optional from render stands for a failure, a stop or nothing
 * left to play. renderClip turns that, like an exception, into a clip without samples that still
 * carries its labels.
 */
#include "audio/render/RenderClip.h"

#include "audio/effects/EffectsChain.h"
#include "audio/effects/Loudness.h"
#include "audio/effects/Samples.h"
#include "audio/engine/SampleCount.h"
#include "audio/render/SampleRates.h"
#include "audio/render/Stretcher.h"

#include <algorithm>
#include <cmath>

namespace tavrel
{
namespace
{
using Buffer = juce::AudioBuffer<float>;

constexpr double tolerance = 1.0e-6;
constexpr double largestTimeFactor = 8.0;
constexpr double quietestMatchedDb = -90.0;
constexpr double largestLoudnessMatchDb = 12.0;
constexpr float smallestGainDb = 1.0e-4f;
constexpr float peakCeiling = 0.999f;

/** Equal channels become one, which is quicker to stretch and is the only way for them to stay equal. */
Buffer trimmed (const SourceAudio& source, const RenderSettings& settings)
{
    const auto total = source.buffer.getNumSamples();
    const auto start = samplesIn (settings.trimIn, source.sampleRate, total);
    // The end trim is limited to what the start trim left, so the two cannot overlap. On a phrase
    // of 3 s, trims of 2 s and 2 s leave nothing.
    const auto length = total - start - samplesIn (settings.trimOut, source.sampleRate, total - start);

    if (length == 0)
        return {};

    const auto kept = [&] (int channel)
    { return samplesOf (source.buffer, channel).subspan (static_cast<size_t> (start), static_cast<size_t> (length)); };

    // Compares the kept part alone, so channels that differ only in the trimmed ends still become
    // one. Channels past the second are ignored.
    const auto isStereo = source.buffer.getNumChannels() > 1 && ! std::ranges::equal (kept (0), kept (1));
    Buffer buffer (isStereo ? 2 : 1, length);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        buffer.copyFrom (channel, 0, kept (channel).data(), length);

    if (settings.reverse)
        buffer.reverse (0, length);

    return buffer;
}

// speedRatio is input rate over output rate. From 48000 to 44100 it is about 1.088, and 100
// samples become 91.875, rounded up to 92. A new interpolator for each channel keeps one channel's
// history out of the other.
Buffer resampled (const Buffer& input, double speedRatio)
{
    Buffer output (input.getNumChannels(), static_cast<int> (std::ceil (input.getNumSamples() / speedRatio)));

    for (int channel = 0; channel < input.getNumChannels(); ++channel)
        juce::LagrangeInterpolator().process (speedRatio, input.getReadPointer (channel),
                                              output.getWritePointer (channel), output.getNumSamples(),
                                              input.getNumSamples(), 0);

    return output;
}

void stretch (Buffer& buffer, double sampleRate, const RenderSettings& settings, std::stop_token stop)
{
    const auto changesTime = std::abs (settings.rate - 1.0) > tolerance;

    // Without a change of pitch or time the samples stay untouched, and no loudness is matched.
    if (settings.semitones == 0 && settings.cents == 0 && ! changesTime)
        return;

    // A hundred cents are a semitone and twelve semitones double the pitch: 11 semitones and 100
    // cents give a factor of 2.
    const auto pitchFactor = std::exp2 ((settings.cents / 100.0 + settings.semitones) / 12.0);
    const auto timeFactor = changesTime ? std::clamp (settings.rate, 1.0 / largestTimeFactor, largestTimeFactor) : 1.0;

    // Measured now, because the next statement replaces the samples.
    const auto before = loudnessDb (buffer);
    buffer =
        Stretcher (buffer.getNumChannels(), sampleRate, std::move (stop)).process (buffer, pitchFactor, timeFactor);

    // Near silence is left alone, as matching it would only raise noise. Otherwise -20 dB before
    // and -23 dB after gives +3 dB, while a fall to -40 dB is made up by 12 dB at most.
    if (const auto after = loudnessDb (buffer); after > quietestMatchedDb)
        applyGainDb (buffer, std::clamp (before - after, -largestLoudnessMatchDb, largestLoudnessMatchDb));
}

void makeStereo (Buffer& buffer)
{
    if (buffer.getNumChannels() == 1)
    {
        // The last argument keeps the samples of the first channel while the second is added.
        buffer.setSize (2, buffer.getNumSamples(), true);
        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());
    }
}

void applyFades (Buffer& buffer, double sampleRate, const RenderSettings& settings)
{
    const auto fadeInLength = samplesIn (settings.fadeIn, sampleRate, buffer.getNumSamples());

    if (fadeInLength > 0)
        buffer.applyGainRamp (0, fadeInLength, 0.0f, 1.0f);

    // The fade-out gets only the length that the fade-in left, so they do not overlap.
    fadeOutEnd (buffer, samplesIn (settings.fadeOut, sampleRate, buffer.getNumSamples() - fadeInLength));
}

void applyGainAndCeiling (Buffer& buffer, float gainDb)
{
    if (std::abs (gainDb) > smallestGainDb)
        applyGainDb (buffer, gainDb);

    // One factor for both channels keeps their balance: a peak of 1.998 halves everything. It
    // follows the gain, so a boost cannot push past the ceiling.
    if (const auto peak = buffer.getMagnitude (0, buffer.getNumSamples()); peak > peakCeiling)
        buffer.applyGain (peakCeiling / peak);
}

// Reads channels 0 and 1, so makeStereo must have run.
bool isFinite (const Buffer& buffer)
{
    const auto finite = [] (float sample) { return std::isfinite (sample); };
    return std::ranges::all_of (samplesOf (buffer, 0), finite) && std::ranges::all_of (samplesOf (buffer, 1), finite);
}

std::optional<Buffer> render (const SourceAudio& source, const RenderSettings& settings, double sampleRate,
                              std::stop_token stop)
{
    // Tested before the rate is used as a divisor.
    if (! isPlausibleSampleRate (sampleRate))
        return std::nullopt;

    auto buffer = trimmed (source, settings);

    if (buffer.getNumSamples() == 0)
        return std::nullopt;

    if (std::abs (source.sampleRate - sampleRate) >= tolerance)
        buffer = resampled (buffer, source.sampleRate / sampleRate);

    // Resampling comes first, so the stretcher and all later stages work at the output rate.
    stretch (buffer, sampleRate, settings, stop);
    makeStereo (buffer);
    applyFades (buffer, sampleRate, settings);
    applyEffects (buffer, sampleRate, settings.effects, stop);

    // A render stopped during the effects gives no samples, not a half-processed clip.
    if (stop.stop_requested())
        return std::nullopt;

    applyGainAndCeiling (buffer, settings.gainDb);

    // One non-finite sample would silence every effect after this plug-in in the host's mix.
    if (! isFinite (buffer))
        return std::nullopt;

    return buffer;
}
} // namespace

std::unique_ptr<Clip> renderClip (const SourceAudio& source, const RenderSettings& settings, double sampleRate,
                                  std::stop_token stop)
{
    // Labelled before the render starts, so a failed clip still tells which request it belongs to.
    auto clip = std::make_unique<Clip>();
    clip->buffer.setSize (2, 0);
    clip->sampleRate = sampleRate;
    clip->vocalId = source.vocalId;
    clip->shift = settings.semitones;
    clip->settingsHash = settings.hashCode();

    try
    {
        if (auto buffer = render (source, settings, sampleRate, std::move (stop)))
            clip->buffer = std::move (*buffer);
    }
    catch (const std::exception&)
    {
        // The stretcher trapped or was stopped, or memory ran out. The empty clip says that this render failed.
    }

    return clip;
}
} // namespace tavrel
