#pragma once

#include <cstdint>

namespace chord_velvane
{

/** Opaque tag naming who started a note (a control, a controller key). Compared, never
    dereferenced. */
using NoteSourceTag = const void*;

/** What a note was started by; chord triggers cut each other, plain notes do not. */
enum NoteKind : std::int32_t
{
    plainNoteKind = 1,
    chordTriggerKind = 2
};

/** A note waiting to start. Lengths and delays are in steps (sixteenth notes). */
struct ScheduledNote
{
    NoteSourceTag source = nullptr;
    std::int32_t kind = plainNoteKind;
    std::int32_t noteNumber = 0;
    std::int32_t velocity = 0; // only the low byte is used
    double length = -1.0; // negative: held until released; 0: ends one sample after it starts
    double delay = 0.0; // steps from the start of the current block; 0 starts it on the block's first sample
};

} // namespace chord_velvane
