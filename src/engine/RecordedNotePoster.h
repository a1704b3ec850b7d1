#pragma once

#include "engine/RecordedNoteWriter.h"

#include <juce_events/juce_events.h>

namespace chord_velvane
{

/** Carries recorded notes from the audio thread to the message thread, where the writer (if
    one is set) puts them into the working sequence. Calls still in flight when the poster goes
    away are dropped. */
class RecordedNotePoster
{
public:
    static constexpr int shortestGateLength = 1;
    static constexpr int longestGateLength = 32;

    RecordedNotePoster();
    ~RecordedNotePoster();

    /** Message thread. May be nullptr: recorded notes are then dropped. */
    void setWriter (RecordedNoteWriter* newWriter) noexcept { writer = newWriter; }

    /** Audio thread: posts the note, its held length in steps turned into a gate length. */
    void post (int page, int step, int noteNumber, int velocity, double lengthSteps);

    /** The held length rounded to whole steps (halves away from zero), limited to 1..32. */
    static int gateLengthFor (double lengthSteps) noexcept;

private:
    RecordedNoteWriter* writer = nullptr;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RecordedNotePoster)
    JUCE_DECLARE_NON_COPYABLE (RecordedNotePoster)
};

} // namespace chord_velvane
