/*
 * Moves clips from the threads that render them to the audio thread and back to be freed. A clip
 * arrives through one ring, sits in the slot of its shift and leaves through the other ring once
 * neither a slot nor a voice uses it. The audio thread's operations only pass pointers along;
 * deleting is left to freeRetired and the destructor.
 */
#include "audio/engine/ClipSlots.h"

#include <algorithm>
#include <utility>

namespace tavrel
{
ClipSlots::~ClipSlots()
{
    // Comes first, because it sends the slots' clips to the retire ring or the overflow list,
    // which are emptied below.
    clear();

    while (auto* clip = takeArrived())
        delete clip;

    while (overflow != nullptr)
        delete std::exchange (overflow, overflow->nextToRetire);

    freeRetired();
}

void ClipSlots::push (std::unique_ptr<Clip> clip, int shift)
{
    if (clip == nullptr)
        return;

    clip->shift = std::clamp (shift, -Clip::maxShift, Clip::maxShift);
    clip->useCount = 0;
    clip->inSlot = false;

    const std::scoped_lock lock (incomingWriters);

    // Ownership is given up only once the ring has the pointer; otherwise the unique_ptr deletes
    // the clip.
    if (incoming.push (clip.get()))
        static_cast<void> (clip.release());
}

void ClipSlots::freeRetired()
{
    const std::scoped_lock lock (retiredReaders);

    while (const auto clip = retired.pop())
        delete *clip;
}

Clip* ClipSlots::takeArrived()
{
    return incoming.pop().value_or (nullptr);
}

void ClipSlots::install (Clip& clip)
{
    auto& slot = slots[indexOf (clip.shift)];
    // A displaced clip that a voice still plays lives on until letGo drops the last use.
    vacate (slot);
    slot = &clip;
    clip.inSlot = true;
}

void ClipSlots::clear()
{
    for (auto& slot : slots)
        vacate (slot);
}

void ClipSlots::letGo (Clip& clip)
{
    --clip.useCount;
    retireIfUnused (clip);
}

void ClipSlots::retire (Clip& clip)
{
    // The overflow list is linked through the clips themselves, so it needs no allocation.
    if (! retired.push (&clip))
        clip.nextToRetire = std::exchange (overflow, &clip);
}

void ClipSlots::retireOverflow()
{
    while (overflow != nullptr)
    {
        // Read first: a clip may be freed the moment it is in the ring.
        auto* next = overflow->nextToRetire;

        if (! retired.push (overflow))
            return;

        overflow = next;
    }
}

void ClipSlots::vacate (Clip*& slot)
{
    if (auto* clip = std::exchange (slot, nullptr))
    {
        // Must be cleared before the check, which keeps any clip that is still in a slot.
        clip->inSlot = false;
        retireIfUnused (*clip);
    }
}

void ClipSlots::retireIfUnused (Clip& clip)
{
    if (clip.useCount == 0 && ! clip.inSlot)
        retire (clip);
}
} // namespace tavrel
