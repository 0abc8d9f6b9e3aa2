#include "platform/Launcher.h"

#include "platform/WebAddress.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrel
{
namespace
{
/** xdg-open may last as long as the browser does. Started through setsid, which returns at once, it becomes a child of
    init: the host is neither forked nor left with a zombie, and no thread has to outlive the plug-in to reap it. */
void openOnDesktop (const juce::String& target)
{
    // The host's audio devices and sockets must not stay open in a browser, nor its blocked signals blocked.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init (&files);

    for (const auto descriptor : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO })
        posix_spawn_file_actions_addopen (&files, descriptor, "/dev/null", O_RDWR, 0);

    posix_spawn_file_actions_addclosefrom_np (&files, STDERR_FILENO + 1);

    sigset_t none;
    sigemptyset (&none);

    posix_spawnattr_t attributes;
    posix_spawnattr_init (&attributes);
    posix_spawnattr_setsigmask (&attributes, &none);
    posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSIGMASK);

    const char* const arguments[] { "setsid", "--fork", "xdg-open", target.toRawUTF8(), nullptr };
    pid_t child = 0;

    if (::posix_spawnp (&child, arguments[0], &files, &attributes, const_cast<char* const*> (arguments), environ) == 0)
        while (::waitpid (child, nullptr, 0) < 0 && errno == EINTR)
            continue;

    posix_spawnattr_destroy (&attributes);
    posix_spawn_file_actions_destroy (&files);
}
} // namespace

void openInBrowser (const juce::String& address)
{
    if (isWebAddress (address))
        openOnDesktop (escapeAddress (address));
}

void showInFileManager (const juce::File& file)
{
    if (file == juce::File())
        return;

    if (const auto folder = file.isDirectory() ? file : file.getParentDirectory(); folder.isDirectory())
        openOnDesktop (folder.getFullPathName());
}
} // namespace tavrel
