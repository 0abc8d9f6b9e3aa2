#include "support/Sandbox.h"

#include <cstdlib>

namespace tavrel::test
{
namespace
{
juce::File currentRoot;
}

Sandbox::Sandbox()
    : root (
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("tavrel-" + juce::Uuid().toString()))
{
    currentRoot = root;

    const auto home = root.getChildFile ("home");
    home.createDirectory();

    setEnvironmentVariable ("HOME", home.getFullPathName());
    setEnvironmentVariable ("TAVREL_APP_DATA", root.getChildFile ("data").getFullPathName());
    setEnvironmentVariable ("TAVREL_API_BASE", "http://127.0.0.1:1");
}

Sandbox::~Sandbox()
{
    root.deleteRecursively();
}

juce::File scratch (const juce::String& relativePath)
{
    const auto file = currentRoot.getChildFile ("scratch").getChildFile (relativePath);
    file.getParentDirectory().createDirectory();
    return file;
}

void setEnvironmentVariable (const char* name, const juce::String& value)
{
#if JUCE_WINDOWS
    _wputenv_s (juce::String (name).toWideCharPointer(), value.toWideCharPointer());
#else
    if (value.isEmpty())
        unsetenv (name);
    else
        setenv (name, value.toRawUTF8(), 1);
#endif
}
} // namespace tavrel::test
