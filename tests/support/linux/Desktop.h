#pragma once

#include <juce_core/juce_core.h>

namespace tavrel::test
{
/** Puts a stand-in for the desktop's file chooser first on the path, for as long as it lives. Make it while no
    instance runs: the environment is not safe to change while other threads read it.

    The chooser waits until the test answers it, as a user would, and a chooser that is closed meanwhile never learns
    the answer.
*/
class Desktop
{
public:
    enum class Chooser
    {
        standIn,
        /** Neither zenity nor kdialog is found, so JUCE shows a chooser of its own. */
        none,
        /** The stand-in is found, but not the "which" with which JUCE looks for it, as on some small systems. */
        withoutWhich
    };

    explicit Desktop (Chooser = Chooser::standIn);
    ~Desktop();

    /** What the open chooser, or the next one, gives back: a path, or nothing for Cancel. */
    static void answerChooser (const juce::String& path);

    /** What JUCE started the stand-in chooser with the last time, one argument to an item. */
    static juce::StringArray chooserArguments();

private:
    juce::File folder;
    juce::String oldPath;

    JUCE_DECLARE_NON_COPYABLE (Desktop)
};
} // namespace tavrel::test
