#pragma once

#include <juce_core/juce_core.h>

namespace tavrel::test
{
/** A temporary home and data folder, and a service address at which nothing answers. Every test runs inside one. */
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();

private:
    juce::File root;

    JUCE_DECLARE_NON_COPYABLE (Sandbox)
};

/** A place in the current sandbox for the test's own files. Its parent folder exists. */
juce::File scratch (const juce::String& relativePath);

/** An empty value removes the variable. */
void setEnvironmentVariable (const char* name, const juce::String& value);

inline juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}
} // namespace tavrel::test

namespace juce
{
inline void PrintTo (const String& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

inline void PrintTo (const File& file, std::ostream* out)
{
    *out << file.getFullPathName();
}
} // namespace juce
