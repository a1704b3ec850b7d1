#pragma once

#include "midifile/MidiFileReader.h"

namespace chord_velvane
{

class SequenceData;

/** Places the notes of a standard MIDI file on the steps of `sequence`, which should be fresh
    (empty, page size 1). Each note lands on the step where it starts, with its velocity and its
    length in whole steps, on up to eight pages; the page size becomes the number of pages used.
    Returns false, leaving the sequence untouched, when the file cannot be opened or is not a
    readable MIDI file. */
bool importMidiFile (SequenceData& sequence, const juce::File& file);

/** The placement part of importMidiFile, for events already read from a file. */
void placeMidiNoteEvents (const std::vector<MidiNoteEvent>& events, SequenceData& sequence);

} // namespace chord_velvane
