#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace tavrel::test
{
/** The locale of the whole process, set by its name as a host sets it, for as long as this lives. It is made for the
    test with localedef, in the test's own folder that LOCPATH then names, so that nothing needs to be installed but
    the sources. Make it while no instance runs: the environment is not safe to change while other threads read it.

    Throws when the locale cannot be made or set, so that a test meant for it fails rather than passing under another
    one. */
class HostLocale
{
public:
    /** A locale source, a dot and a character set, such as "tr_TR.UTF-8". */
    explicit HostLocale (const juce::String& name);
    ~HostLocale();

private:
    const std::string previousLocale;
    const juce::String previousPath;

    JUCE_DECLARE_NON_COPYABLE (HostLocale)
};
} // namespace tavrel::test
