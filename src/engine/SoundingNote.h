#pragma once

#include "engine/ScheduledNote.h"

namespace chord_velvane
{

/** A note that has been switched on and waits for its note-off. */
struct SoundingNote
{
    NoteSourceTag source = nullptr;
    std::int32_t kind = plainNoteKind;
    std::int32_t noteNumber = 0;
    double remaining = 0.0; // steps left from the start of the current block (<= 0: due at once), unless held
    bool held = true; // until released

    // Sample positions within the current block (-1: none)
    std::int32_t startSample = -1; // where it started, when that was in this block
    std::int32_t endSample = -1; // where it was told to end (released or cut)

    bool isHeld() const noexcept { return held; }
};

} // namespace chord_velvane
