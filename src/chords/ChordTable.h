#pragma once

#include "chords/ChordProgressionV4.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace chord_velvane
{

using ChordIdType = std::uint64_t;

/** Read-only operations on the constant chord tables. No state, no allocation in the lookups;
    safe to call from any thread.

    Records of the table are returned as references into the constant table and live forever.
    A chord that the table lacks yields a "made-up" record built from its identifier; those are
    kept per calling thread in a small ring, so a reference to one stays valid at least until
    that thread has asked for madeUpRecordsKept further chords outside the table. Copy the
    record if you need to keep it longer. */

/** How many made-up records one thread can hold at a time before the oldest is reused. */
constexpr int madeUpRecordsKept = 64;

/** Packs ascending note numbers into an identifier, stopping at the first note outside 1..127.
    A chord of more than six notes keeps its lowest six and gets a marker in the low byte, so it
    never equals a table identifier. */
ChordIdType packChordId (const juce::Array<int>& notes);

/** The table record with this identifier; the empty record for 0; otherwise a made-up record
    (category eNotTableChord, no follow-ups) built from the identifier's notes. */
const ChordProgressionV4& findChord (ChordIdType id);

/** The table chord that stands for an arbitrary chord: the chord itself when it is in the table,
    else a chord with the same two lowest notes (or the nearest group of its clamped lowest note)
    and the nearest note count, preferring one that has follow-ups. */
const ChordProgressionV4& resolveChord (ChordIdType id);

/** The notes of every chord that may follow the given chord, in identifier order. */
juce::Array<juce::Array<int>> nextChordNoteLists (const juce::Array<int>& notes);

/** The notes of every root-position voicing with the chord's bass pitch class and category. */
juce::Array<juce::Array<int>> voicingChordNoteLists (const juce::Array<int>& notes);

/** Display name of an ascending note list: "", "Single Note", "Interval", a table name such as
    "C[4]", the vocabulary name of a chord outside the table ("C#7", no voicing number, see
    nameChordByVocabulary), "Original Chord " for notes that spell no quality, or
    "Original Chord" for invalid notes. */
juce::String chordNameForNotes (const juce::Array<int>& notes);

//==============================================================================
// Direct access to the table, for walking it (the chordset randomizer).

/** Number of records in gChordProgression. */
int getNumChordProgressions() noexcept;

/** The record at a position of gChordProgression; the empty record outside the table. */
const ChordProgressionV4& getChordProgressionAt (int position) noexcept;

/** The index-th follow-up identifier of a record; 0 when out of range. */
ChordIdType getNextChordId (const ChordProgressionV4& record, int index) noexcept;

/** The notes of a record as a note list (note count entries). */
juce::Array<int> chordNotesOf (const ChordProgressionV4& record);

/** The empty record: identifier 0, no notes, "No Chord Name ", category eNotTableChord. */
const ChordProgressionV4& getEmptyChordProgression() noexcept;

} // namespace chord_velvane
