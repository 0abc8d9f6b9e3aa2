#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

namespace tavrel
{
/** The instances of a process share one cache, so only one of them at a time fills it in the background. */
class PrefetchRight
{
public:
    PrefetchRight() = default;
    ~PrefetchRight() { release(); }

    /** False while another instance holds it. */
    bool acquire()
    {
        const PrefetchRight* current = nullptr;
        return holder.compare_exchange_strong (current, this) || current == this;
    }

    void release()
    {
        const auto* current = this;
        holder.compare_exchange_strong (current, nullptr);
    }

    bool isHeld() const { return holder == this; }

private:
    static inline std::atomic<const PrefetchRight*> holder { nullptr };

    JUCE_DECLARE_NON_COPYABLE (PrefetchRight)
};
} // namespace tavrel
