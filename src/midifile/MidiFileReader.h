#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace chord_velvane
{

/** A note-on or note-off of a standard MIDI file, placed in sequencer steps. */
struct MidiNoteEvent
{
    /** Sixteenth notes from the start of the file: ticks ÷ ticks per quarter note × 4. */
    double position = 0.0;
    int noteNumber = 0;
    /** The note-on's velocity (1..127); 0 for note-offs. */
    int velocity = 0;
    /** True for a note-on with a velocity above 0; note-offs and velocity-0 note-ons are false. */
    bool isNoteOn = false;
};

/** Reads the note events of a standard MIDI file of any format.

    The events of all tracks are merged (track order, then event order) and sorted by time with a
    stable sort, so simultaneous events keep that order; channels, meta events and every other
    message are dropped. Returns nothing for anything that is not a readable MIDI file with a
    time division in ticks per quarter note (files timed in SMPTE frames are refused). */
std::optional<std::vector<MidiNoteEvent>> readMidiNoteEvents (juce::InputStream& stream);

std::optional<std::vector<MidiNoteEvent>> readMidiNoteEvents (const juce::File& file);

} // namespace chord_velvane
