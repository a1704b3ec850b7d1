#pragma once

#include "support/BridgeBlocks.h"

namespace chord_velvane::test
{

/** Notes scheduled (in order) or sounding (by note number) from a source, with the remaining
    length of the sounding ones (negative while held). */
struct SourceNotes
{
    juce::Array<int> scheduled, sounding;
    juce::Array<double> remaining;
};

inline SourceNotes notesFromSource (MidiMessageBridge& bridge, const void* source)
{
    SourceNotes result;
    takeBridgeRequests (bridge);
    auto& arrays = bridge.getNoteArrays();

    for (const auto& note : arrays.scheduled)
        if (note.source == source)
            result.scheduled.add (note.noteNumber);

    for (const auto& note : arrays.sounding)
    {
        if (note.source == source)
        {
            result.sounding.add (note.noteNumber);
            result.remaining.add (note.isHeld() ? -1.0 : note.remaining);
        }
    }

    result.sounding.sort(); // the note arrays keep no particular order

    return result;
}

} // namespace chord_velvane::test
