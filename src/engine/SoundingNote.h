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
    double remaining = -1.0; // steps left; negative: held until released
};

} // namespace chord_velvane
