#pragma once

#include <array>
#include <cstdint>

namespace chord_velvane
{

/** Live-recording bookkeeping for one MIDI note number: a chord-trigger note being recorded,
    the step it belongs to (once known) and when it started and, if already over, ended. Times
    are in steps of the processor's ever-growing clock. */
struct RecordSlot
{
    bool active = false;
    std::int32_t velocity = -1;
    std::int32_t step = -1; // -1 with page -1: not yet bound to a step
    std::int32_t page = -1;
    double start = -1.0;
    double end = -1.0; // set when the note ended before being bound

    bool isBound() const noexcept { return step != -1 || page != -1; }
    void clear() noexcept { *this = RecordSlot(); }
};

/** One slot per MIDI note number. */
using RecordSlots = std::array<RecordSlot, 128>;

} // namespace chord_velvane
