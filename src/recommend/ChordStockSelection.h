#pragma once

#include "model/ChordData.h"

#include <memory>

namespace chord_velvane
{

class ChordsetDataFocusManager;

/** Read access to the chord-stock selection, shared by the recommendation managers. */
namespace ChordStockSelection
{
    /** The first selected slot index of the chord stock. */
    int firstSelectedSlot (const ChordsetDataFocusManager& chordsetFocus);

    /** The working chordset's chord at the first selected slot (null if that slot is invalid). */
    std::shared_ptr<ChordData> firstSelectedChord (const ChordsetDataFocusManager& chordsetFocus);

    /** Whether this very object is a chord of the working chordset at a selected slot. */
    bool isSelectedChord (const ChordsetDataFocusManager& chordsetFocus, const BaseStepData& chord);

    /** Registers (or unregisters) a note listener on all 13 chords of the working chordset; these
        chord objects keep their identity when another chordset is loaded. */
    void addNoteListener (ChordsetDataFocusManager& chordsetFocus, BaseStepData::Listener* listener);
    void removeNoteListener (ChordsetDataFocusManager& chordsetFocus, BaseStepData::Listener* listener);
}

} // namespace chord_velvane
