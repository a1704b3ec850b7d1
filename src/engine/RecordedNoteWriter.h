#pragma once

namespace chord_velvane
{

/** Receives, on the message thread, a note that live recording has finished: it belongs in step
    `step` of page `page` of the working sequence, with this velocity and gate length (already
    rounded and limited to 1..32 steps). The implementation adds it to the step, or updates the
    step's note of that number, inside the undo transaction open at that moment. */
class RecordedNoteWriter
{
public:
    virtual ~RecordedNoteWriter() = default;
    virtual void writeRecordedNote (int page, int step, int noteNumber, int velocity, int gateLength) = 0;
};

} // namespace chord_velvane
