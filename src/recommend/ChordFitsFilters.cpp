/*
 * Combines the key/scale, root and note-count filters into one yes or no, with the chord overload
 * passing its note numbers to the list overload.
 */
#include "recommend/ChordFitsFilters.h"

namespace chord_velvane
{

bool chordFitsFilters (const juce::Array<int>& noteNumbers,
                       const KeyScaleStateManager& keyScale,
                       const RootPolyStateManager& rootPoly)
{
    if (noteNumbers.isEmpty() || !keyScale.areAllNotesInKeyScale (noteNumbers))
        return false;

    // The notes are kept ascending, so the first one is the lowest.
    const auto lowestPitchClass = ((noteNumbers.getFirst() % 12) + 12) % 12;

    // The lowest note counts, not the harmonic root: 64, 67, 72 asks for pitch class 64 % 12 = 4
    // and a count of 3.
    return rootPoly.getRootStateManager().isOn (lowestPitchClass) && rootPoly.getPolyStateManager().isNoteCountOn (noteNumbers.size());
}

bool chordFitsFilters (const BaseStepData& chord,
                       const KeyScaleStateManager& keyScale,
                       const RootPolyStateManager& rootPoly)
{
    return chordFitsFilters (chord.getNoteNumbers(), keyScale, rootPoly);
}

} // namespace chord_velvane
