#pragma once

#include "audio/engine/Clip.h"
#include "audio/engine/Ring.h"

#include <memory>
#include <mutex>

namespace tavrel
{
/** Owns the engine's clips on their whole way: the incoming ring, a slot per shift, the voices that play them, and the
    retire ring that takes them off the audio thread to be freed. Audio thread, but for the operations marked. */
class ClipSlots
{
public:
    ClipSlots() = default;

    /** Every voice must have let go of its clip. */
    ~ClipSlots();

    /** Any thread but the audio thread. A clip that finds the ring full is deleted. */
    void push (std::unique_ptr<Clip>, int shift);

    /** Any thread but the audio thread. */
    void freeRetired();

    /** Any thread. */
    bool hasRetired() const { return ! retired.isEmpty(); }

    /** Null when none is left. The caller installs the clip or retires it. */
    Clip* takeArrived();

    Clip* at (int shift) const { return slots[indexOf (shift)]; }
    void install (Clip&);
    void clear();

    void hold (Clip& clip) { ++clip.useCount; }
    void letGo (Clip&);
    void retire (Clip&);

    /** Passes on the clips that found the retire ring full, as far as there is room now. */
    void retireOverflow();

private:
    static constexpr size_t ringPlaces = 256;

    static size_t indexOf (int shift) { return static_cast<size_t> (shift + Clip::maxShift); }

    void vacate (Clip*& slot);
    void retireIfUnused (Clip&);

    std::array<Clip*, 2 * Clip::maxShift + 1> slots {};
    Ring<Clip*, ringPlaces> incoming;
    Ring<Clip*, ringPlaces> retired;
    Clip* overflow = nullptr;
    std::mutex incomingWriters;
    std::mutex retiredReaders;

    JUCE_DECLARE_NON_COPYABLE (ClipSlots)
};
} // namespace tavrel
