#pragma once

namespace chord_velvane
{

class ChordsetData;

/** Transposes every chord of the chordset by the given semitones (12 for an octave), keeping
    each note's velocity and gate length. Refused as a whole, changing nothing, when any note
    would leave 0..127. Returns whether anything changed. */
bool shiftChordset (ChordsetData& chordset, int semitones);

} // namespace chord_velvane
