#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace chord_velvane
{

/** One note to export, timed in sequencer steps (sixteenth notes). */
struct ExportNote
{
    int startStep = 0;
    int noteNumber = 0;
    int velocity = 0;
    int gateLength = 0;
};

/** Builds MIDI export tracks and writes them as standard MIDI files: format 1, one track,
    960 ticks per quarter note, note events on channel 1 only. */
namespace MidiFileWriter
{
    constexpr int ticksPerQuarterNote = 960;
    constexpr int ticksPerStep = ticksPerQuarterNote / 4;

    /** The notes of a sequence, given in playing order (step by step, each step's notes
        ascending). A note still sounding when the same pitch starts again is cut there: its
        note-off moves to the new note's start, ahead of the new note-on. */
    juce::MidiMessageSequence buildSequenceTrack (const std::vector<ExportNote>& notesInOrder);

    /** The notes of one chord, all starting at tick 0; their start steps are ignored. */
    juce::MidiMessageSequence buildChordTrack (const std::vector<ExportNote>& chordNotes);

    /** Writes the track as the only track of a format-1 file at `target`, creating missing
        folders. An empty folder standing at the path is removed first; a folder that holds anything
        is never touched, and nothing is written. The file is written beside the
        target and then moved over it, so a reader never sees a half-written file and a failed
        write leaves the previous file in place. Returns false when nothing could be written. */
    bool writeTrackToFile (const juce::MidiMessageSequence& track, const juce::File& target);
}

} // namespace chord_velvane
