/*
 * Answers which chord-stock slots are selected and ties note listeners to the stock's chords. Each
 * function asks the focus manager for its current working chordset and keeps no state, so results
 * are only as fresh as the call.
 */
#include "recommend/ChordStockSelection.h"

#include "model/editing/ChordsetDataFocusManager.h"

namespace chord_velvane
{

int ChordStockSelection::firstSelectedSlot (const ChordsetDataFocusManager& chordsetFocus)
{
    // The selection is never empty; -1 only guards against a broken invariant.
    const auto& slots = chordsetFocus.getSelectedSlots();
    return slots.isEmpty() ? -1 : slots.getFirst();
}

std::shared_ptr<ChordData> ChordStockSelection::firstSelectedChord (const ChordsetDataFocusManager& chordsetFocus)
{
    return chordsetFocus.getWorkingChordset()->getChord (firstSelectedSlot (chordsetFocus));
}

// Compares addresses, not notes: an equal chord in another slot does not count, which lets a
// change callback tell whether its sender is selected.
bool ChordStockSelection::isSelectedChord (const ChordsetDataFocusManager& chordsetFocus, const BaseStepData& chord)
{
    const auto& chordset = *chordsetFocus.getWorkingChordset();

    for (auto slot : chordsetFocus.getSelectedSlots())
        if (chordset.getChord (slot).get() == &chord)
            return true;

    return false;
}

void ChordStockSelection::addNoteListener (ChordsetDataFocusManager& chordsetFocus, BaseStepData::Listener* listener)
{
    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        chordsetFocus.getWorkingChordset()->getChord (slot)->addListener (listener);
}

// Must get the same listener as addNoteListener, before that listener is destroyed, or the chords
// keep a dangling pointer.
void ChordStockSelection::removeNoteListener (ChordsetDataFocusManager& chordsetFocus, BaseStepData::Listener* listener)
{
    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        chordsetFocus.getWorkingChordset()->getChord (slot)->removeListener (listener);
}

} // namespace chord_velvane
