#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrel::standin
{
struct Key
{
    /** C is 0. */
    int pitchClass = 0;
    bool minor = false;
};

/** Gives a file's bytes, the same ones each time. Called on any thread. */
using FileSource = std::function<std::string()>;

/** One entry of the stand-in's catalogue. */
struct Vocal
{
    juce::String id, name;
    std::optional<Key> key;
    double bpm = 0.0;
    bool isLoop = false;
    bool isGroup = false;
    double duration = 0.0;
    std::optional<double> hookStart;
    int catalogNumber = 0;
    juce::String newAt;

    /** Left empty or unchanged, the server gives it a stamp that is later with every change. */
    juce::String updatedAt;

    std::vector<float> peaks;

    /** Without a preview the vocal is listed with "has_preview" false, and its preview is a 404. */
    FileSource preview, full;
};

inline FileSource fixedFile (std::string bytes)
{
    return [bytes = std::move (bytes)] { return bytes; };
}
} // namespace tavrel::standin
