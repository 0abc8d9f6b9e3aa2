#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace tavrel
{
/** A wait-free queue for one writer and one reader at a time. One of its places always stays empty. */
template <typename Item, size_t places>
class Ring
{
public:
    /** False when the ring is full. */
    bool push (const Item& item)
    {
        const auto index = writeIndex.load (std::memory_order_relaxed);

        if (after (index) == readIndex.load (std::memory_order_acquire))
            return false;

        items[index] = item;
        writeIndex.store (after (index), std::memory_order_release);
        return true;
    }

    std::optional<Item> pop()
    {
        const auto index = readIndex.load (std::memory_order_relaxed);

        if (index == writeIndex.load (std::memory_order_acquire))
            return std::nullopt;

        const auto item = items[index];
        readIndex.store (after (index), std::memory_order_release);
        return item;
    }

    /** Any thread. */
    bool isEmpty() const { return readIndex == writeIndex; }

private:
    static size_t after (size_t index) { return (index + 1) % places; }

    std::array<Item, places> items {};
    std::atomic<size_t> readIndex { 0 };
    std::atomic<size_t> writeIndex { 0 };
};
} // namespace tavrel
