#pragma once

#include <atomic>
#include <memory>

namespace tavrel
{
/** Counts the changes that have been announced to the engine but not made yet. Audio thread, but for open(). */
class ChangeNotices
{
public:
    /** Open until its last copy is gone. It may outlive the engine, as in a message that is never delivered. */
    using Notice = std::shared_ptr<void>;

    /** Any thread but the audio thread. */
    Notice open()
    {
        ++*openCount;
        ++issued;
        return { nullptr, [count = openCount] (void*) { --*count; } };
    }

    bool isAnyOpen() const { return issued != issuedWhenAbandoned && *openCount > 0; }

    /** Disregards the open notices until another is opened. */
    void abandon() { issuedWhenAbandoned = issued; }

private:
    const std::shared_ptr<std::atomic<int>> openCount = std::make_shared<std::atomic<int>> (0);
    std::atomic<unsigned> issued { 0 };
    unsigned issuedWhenAbandoned = 0;
};
} // namespace tavrel
