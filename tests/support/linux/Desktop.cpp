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
answer="$HOME/chooser-answer"
while [ ! -e "$answer" ]; do sleep 0.05; done
path=$(head -n 1 "$answer")
rm -f "$answer"
[ -n "$path" ] || exit 1
printf '%s\n' "$path"
)";
} // namespace

Desktop::Desktop()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getChildFile ("tavrel-desktop-" + juce::Uuid().toString())),
      oldPath (juce::SystemStats::getEnvironmentVariable ("PATH", {}))
{
    const auto chooser = folder.getChildFile ("zenity");

    if (! folder.createDirectory() || ! chooser.replaceWithText (chooserScript, false, false, "\n")
        || ! chooser.setExecutePermission (true))
        throw std::runtime_error ("Cannot write the stand-in file chooser");

    setEnvironmentVariable ("PATH", folder.getFullPathName() + ":" + oldPath);
}

Desktop::~Desktop()
{
    setEnvironmentVariable ("PATH", oldPath);
    folder.deleteRecursively();
}

void Desktop::answerChooser (const juce::String& path)
{
    const auto temporary = answerFile().getSiblingFile ("chooser-answer.part");

    // Whole, or the chooser could read half of it.
    if (! temporary.replaceWithText (path, false, false, "\n") || ! temporary.moveFileTo (answerFile()))
        throw std::runtime_error ("Cannot answer the file chooser");
}
} // namespace tavrel::test
