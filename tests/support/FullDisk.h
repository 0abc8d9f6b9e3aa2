#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tavrel::test
{
/** While it lives, a write beyond the given file size comes up short and then fails, as on a full disk. Linux only. */
class FullDisk
{
public:
    explicit FullDisk (rlim_t roomPerFile) : previousHandler (std::signal (SIGXFSZ, SIG_IGN))
    {
        getrlimit (RLIMIT_FSIZE, &previousLimit);
        const rlimit limit { roomPerFile, previousLimit.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit (RLIMIT_FSIZE, &previousLimit);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit previousLimit {};
    void (*previousHandler) (int);
};
} // namespace tavrel::test
