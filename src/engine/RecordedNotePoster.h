#pragma once

#include "engine/LockFreeQueue.h"
#include "engine/RecordedNoteWriter.h"

namespace chord_velvane
{

/** Carries recorded notes from the audio thread to the message thread, where the writer (if
    one is set) puts them into the working sequence. The audio thread only writes them into a
    lock-free queue; the message thread collects them (deliverPending) on its next turn. */
class RecordedNotePoster
{
public:
    static constexpr int shortestGateLength = 1;
    static constexpr int longestGateLength = 32;

    /** Message thread. May be nullptr: recorded notes are then dropped. */
    void setWriter (RecordedNoteWriter* newWriter) noexcept { writer = newWriter; }

    /** Audio thread: queues the note, its held length in steps turned into a gate length. */
    void post (int page, int step, int noteNumber, int velocity, double lengthSteps) noexcept;

    /** Message thread: writes the notes recorded since the last call, in the order played. */
    void deliverPending();

    /** The held length rounded to whole steps (halves away from zero), limited to 1..32. */
    static int gateLengthFor (double lengthSteps) noexcept;

private:
    struct RecordedNote
    {
        int page = 0, step = 0, noteNumber = 0, velocity = 0, gateLength = 1;
    };

    RecordedNoteWriter* writer = nullptr;
    LockFreeQueue<RecordedNote, 512> queue;
};

} // namespace chord_velvane
