#include "platform/Launcher.h"

#include "platform/WebAddress.h"

#include <windows.h>

#include <shellapi.h>

namespace tavrel
{
void openInBrowser (const juce::String& address)
{
    // The address lands on the browser's command line, where a space or a quotation mark would begin another argument.
    if (isWebAddress (address))
        ShellExecuteW (nullptr, L"open", escapeAddress (address).toWideCharPointer(), nullptr, nullptr, SW_SHOWNORMAL);
}

void showInFileManager (const juce::File& file)
{
    // Here JUCE selects the item through Explorer's own interface, with no command line.
    if (file.exists())
        file.revealToUser();
    else if (const auto folder = file.getParentDirectory(); file != juce::File() && folder.isDirectory())
        folder.revealToUser();
}
} // namespace tavrel
