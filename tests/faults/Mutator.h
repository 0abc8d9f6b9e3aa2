#pragma once

#include <juce_core/juce_core.h>

namespace tavrel::test
{
/** Damages valid samples in the ways that files and replies get damaged, or are made to be. The same seed gives the
    same damage. */
class Mutator
{
public:
    explicit Mutator (juce::int64 seed) : random (seed) {}

    /** A copy with one to four edits: flipped bits, bytes and numbers set to edge values, cuts, gaps and repeats. */
    juce::MemoryBlock bytes (const juce::MemoryBlock& sample);

    /** Either the text with damaged bytes, or valid JSON in which some values have become edge cases of another type
        or of the same, or have gone. */
    std::string json (const std::string& sample);

    /** The same for JUCE's binary format of a tree, in which values are numbers, texts and truth values. */
    juce::MemoryBlock tree (const juce::MemoryBlock& sample);

    juce::Random random;

private:
    void editBytes (juce::MemoryBlock&);
    void editValue (juce::var& root);
    juce::var edgeValue();
    juce::var edgeScalar();
};
} // namespace tavrel::test
