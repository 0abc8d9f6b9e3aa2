/*
 * Makes a locale with localedef, points LOCPATH at its folder and switches the process over, then
 * puts the former locale and path back at the end. The constructor keeps what was set before it
 * changes anything, and reports each failure by throwing.
 */
#include "support/linux/Locales.h"

#include "support/Sandbox.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>

namespace tavrel::test
{
namespace
{
juce::File localeFolder()
{
    return scratch ("locales/made").getParentDirectory();
}

/** Gives what went wrong, or nothing. */
juce::String makeLocale (const juce::String& name)
{
    const auto made = localeFolder().getChildFile (name);

    if (made.isDirectory())
        return {};

    // "tr_TR.UTF-8" is split at the dot into the source "tr_TR" and the character set "UTF-8"; the
    // folder keeps the whole name, by which setlocale looks for it.
    const juce::StringArray command { "localedef",
                                      "-i",
                                      name.upToFirstOccurrenceOf (".", false, false),
                                      "-f",
                                      name.fromFirstOccurrenceOf (".", false, false),
                                      made.getFullPathName() };
    juce::ChildProcess localedef;

    // It warns of things that it leaves out, and says so in its exit code too, so the locale is judged by its files.
    const auto output = localedef.start (command) ? localedef.readAllProcessOutput() : juce::String();
    localedef.waitForProcessToFinish (-1);

    return made.getChildFile ("LC_CTYPE").existsAsFile()
               ? juce::String()
               : "localedef made no " + name
                     + " (it comes with Debian's libc-bin, its sources with locales): " + output;
}

juce::String environmentVariable (const char* name)
{
    const auto* value = std::getenv (name);
    return value != nullptr ? juce::String::fromUTF8 (value) : juce::String();
}
} // namespace

// Without a name, setlocale only tells the current locale. Its answer lies in memory that a later
// call may overwrite, hence the copy.
HostLocale::HostLocale (const juce::String& name)
    : previousLocale (std::setlocale (LC_ALL, nullptr)), previousPath (environmentVariable ("LOCPATH"))
{
    if (const auto error = makeLocale (name); error.isNotEmpty())
        throw std::runtime_error (error.toStdString());

    // Comes before setlocale, which reads LOCPATH when it looks for the locale.
    setEnvironmentVariable ("LOCPATH", localeFolder().getFullPathName());

    if (std::setlocale (LC_ALL, name.toRawUTF8()) == nullptr)
    {
        // No destructor runs after a constructor has thrown, so the path is put back here.
        setEnvironmentVariable ("LOCPATH", previousPath);
        throw std::runtime_error ("The C library refused the locale " + name.toStdString());
    }
}

HostLocale::~HostLocale()
{
    std::setlocale (LC_ALL, previousLocale.c_str());
    setEnvironmentVariable ("LOCPATH", previousPath);
}
} // namespace tavrel::test
