/*
 * Stands in for the C library's free and lock functions and decides on allocations, counting each
 * call before passing it on. A call is counted only while watch has set a tally on the calling
 * thread; otherwise it just goes through. The size from which allocations fail is shared by all
 * threads.
 */
#include "realtime/Watch.h"

#include "support/linux/ReplacedAllocator.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>

namespace tavrel::test
{
namespace
{
// One pointer per thread, so what other threads do during a watch does not count.
thread_local Calls* currentTally = nullptr;
// At SIZE_MAX practically nothing is refused. It is atomic because a test changes it while other
// threads allocate.
std::atomic<size_t> refusedSize { SIZE_MAX };

void count (int Calls::*kind)
{
    if (currentTally != nullptr)
        ++(currentTally->*kind);
}

bool mayAllocate (size_t size)
{
    // A refused request counts too, since the caller did ask.
    count (&Calls::allocations);
    return size < refusedSize;
}

template <typename Lock>
int takeLock (const char* realName, Lock* lock)
{
    count (&Calls::locks);
    // RTLD_NEXT finds the next definition after this program's own. Calling the function by its
    // name would lead back here without end.
    return reinterpret_cast<int (*) (Lock*)> (dlsym (RTLD_NEXT, realName)) (lock);
}
} // namespace

void watch (Calls& tally, const std::function<void()>& function)
{
    // Watches do not nest: the end of an inner one also ends the counting for the outer.
    currentTally = &tally;
    function();
    currentTally = nullptr;
}

MemoryShortage::MemoryShortage (size_t smallestRefusedSize)
{
    refusedSize = smallestRefusedSize;
}

MemoryShortage::~MemoryShortage()
{
    refusedSize = SIZE_MAX;
}
} // namespace tavrel::test

using namespace tavrel::test;

bool tavrel::test::allocationAsked (size_t size) noexcept
{
    return mayAllocate (size);
}

REPLACEMENT void free (void* block) noexcept
{
    // Freeing null does nothing, so it is no offence.
    if (block != nullptr)
        count (&Calls::frees);

    __libc_free (block);
}

REPLACEMENT int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
{
    // Inside the replacement, __func__ is exactly the name to look up.
    return takeLock (__func__, mutex);
}

REPLACEMENT int pthread_mutex_trylock (pthread_mutex_t* mutex) noexcept
{
    return takeLock (__func__, mutex);
}

REPLACEMENT int pthread_rwlock_rdlock (pthread_rwlock_t* lock) noexcept
{
    return takeLock (__func__, lock);
}

REPLACEMENT int pthread_rwlock_wrlock (pthread_rwlock_t* lock) noexcept
{
    return takeLock (__func__, lock);
}
