#include "support/linux/Desktop.h"

#include "support/Sandbox.h"

namespace tavrel::test
{
namespace
{
/** Follows HOME, which is each test's own. */
juce::File answerFile()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("chooser-answer");
}

// Whatever JUCE asks of it, it answers with the first line of the file, once the file is there; an empty line cancels.
constexpr auto chooserScript = R"(#!/bin/sh
printf '%s\n' "$@" > "$HOME/chooser-arguments.part" && mv "$HOME/chooser-arguments.part" "$HOME/chooser-arguments"
answer="$HOME/chooser-answer"
while [ ! -e "$answer" ]; do sleep 0.05; done
path=$(head -n 1 "$answer")
rm -f "$answer"
[ -n "$path" ] || exit 1
printf '%s\n' "$path"
)";
} // namespace

Desktop::Desktop (Chooser chooser)
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getChildFile ("tavrel-desktop-" + juce::Uuid().toString())),
      oldPath (juce::SystemStats::getEnvironmentVariable ("PATH", {}))
{
    if (! folder.createDirectory())
        throw std::runtime_error ("Cannot make the desktop's folder");

    if (chooser == Chooser::none)
    {
        // JUCE looks for the choosers with which, which alone is left on the path.
        const auto which = juce::File ("/usr/bin/which");

        if (! which.createSymbolicLink (folder.getChildFile ("which"), false))
            throw std::runtime_error ("Cannot link which");

        setEnvironmentVariable ("PATH", folder.getFullPathName());
        return;
    }

    const auto standIn = folder.getChildFile ("zenity");

    if (! standIn.replaceWithText (chooserScript, false, false, "\n") || ! standIn.setExecutePermission (true))
        throw std::runtime_error ("Cannot write the stand-in file chooser");

    setEnvironmentVariable ("PATH", folder.getFullPathName() + (chooser == Chooser::withoutWhich ? "" : ":" + oldPath));
}

Desktop::~Desktop()
{
    setEnvironmentVariable ("PATH", oldPath);
    folder.deleteRecursively();
}

juce::StringArray Desktop::chooserArguments()
{
    return juce::StringArray::fromLines (answerFile().getSiblingFile ("chooser-arguments").loadFileAsString());
}

void Desktop::answerChooser (const juce::String& path)
{
    const auto temporary = answerFile().getSiblingFile ("chooser-answer.part");

    // Whole, or the chooser could read half of it.
    if (! temporary.replaceWithText (path, false, false, "\n") || ! temporary.moveFileTo (answerFile()))
        throw std::runtime_error ("Cannot answer the file chooser");
}
} // namespace tavrel::test
