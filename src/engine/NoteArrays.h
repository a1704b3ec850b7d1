#pragma once

#include "engine/ScheduledNote.h"
#include "engine/SoundingNote.h"

#include <juce_core/juce_core.h>

namespace chord_velvane
{

/** The two note arrays shared by the message thread and the audio thread, and the one short
    lock that guards every access to them. The lock is never held across a call into other
    code. Capacity is reserved up front so the audio thread rarely has to grow an array. */
struct NoteArrays
{
    static constexpr int reservedCapacity = 512;

    NoteArrays()
    {
        scheduled.ensureStorageAllocated (reservedCapacity);
        sounding.ensureStorageAllocated (reservedCapacity);
    }

    juce::Array<ScheduledNote> scheduled;
    juce::Array<SoundingNote> sounding;
    juce::SpinLock lock;
};

} // namespace chord_velvane
