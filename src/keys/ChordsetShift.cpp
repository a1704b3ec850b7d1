#include "keys/ChordsetShift.h"

#include "model/ChordsetData.h"

namespace chord_velvane
{

bool shiftChordset (ChordsetData& chordset, int semitones)
{
    if (semitones == 0)
        return false;

    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        if (!chordset.getChord (slot)->canTranspose (semitones))
            return false;

    bool changed = false;

    // Empty slots are left alone: they have nothing to move and need not announce anything.
    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
    {
        if (auto chord = chordset.getChord (slot); !chord->getNoteNumbers().isEmpty())
        {
            chord->transpose (semitones);
            changed = true;
        }
    }

    return changed;
}

} // namespace chord_velvane
