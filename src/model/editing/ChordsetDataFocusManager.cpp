/*
 * Tracks the selected slots of the working chordset and reports when the selection or the content
 * of a selected chord changes. Single additions, removals and ranges go through addSlot and
 * removeSlot, which return whether they changed anything, so that a range over several slots sends
 * one notification. Toggling a slot sets the anchor and, if the selection changes, the
 * add-or-remove mode that the next focusRange uses.
 */
#include "model/editing/ChordsetDataFocusManager.h"

#include <algorithm>

namespace chord_velvane
{

namespace
{
    bool isSlot (int slotIndex)
    {
        return juce::isPositiveAndBelow (slotIndex, ChordsetData::numSlots);
    }
}

// The chordset is built from the undoManager member, not the moved-from parameter, so that member
// has to stay declared before workingChordset.
ChordsetDataFocusManager::ChordsetDataFocusManager (std::shared_ptr<juce::UndoManager> undoManagerToUse)
    : undoManager (std::move (undoManagerToUse))
    , workingChordset (std::make_shared<ChordsetData> (undoManager))
{
    // Every chord is observed, selected or not; stepDataChanged does the filtering, so selection
    // changes need no new registrations.
    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        workingChordset->getChord (slot)->addListener (this);
}

ChordsetDataFocusManager::~ChordsetDataFocusManager()
{
    // The chordset is handed out as a shared pointer and may outlive this object, so its chords
    // must forget the listener.
    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        workingChordset->getChord (slot)->removeListener (this);
}

std::vector<std::shared_ptr<BaseStepData>> ChordsetDataFocusManager::getSelectedChords() const
{
    std::vector<std::shared_ptr<BaseStepData>> chords;

    for (auto slot : selectedSlots)
        chords.push_back (workingChordset->getChord (slot));

    return chords;
}

void ChordsetDataFocusManager::focusSingle (int slotIndex)
{
    if (!isSlot (slotIndex))
        return;

    selectedSlots = { slotIndex };
    anchor = slotIndex;
    lastToggleAdded = true;
    notifyChordsChanged();
}

bool ChordsetDataFocusManager::restoreSelection (const juce::Array<int>& slots, int anchorSlot)
{
    if (slots.isEmpty() || !isSlot (anchorSlot))
        return false;

    // indexOf finds the first occurrence, so { 2, 5, 2 } fails at i = 2, where it returns 0. All
    // checks run before the first assignment, so a refused list leaves the old selection intact.
    for (int i = 0; i < slots.size(); ++i)
        if (!isSlot (slots[i]) || slots.indexOf (slots[i]) != i)
            return false;

    selectedSlots = slots;
    anchor = anchorSlot;
    lastToggleAdded = true;
    notifyChordsChanged();
    return true;
}

void ChordsetDataFocusManager::addToFocus (int slotIndex)
{
    if (addSlot (slotIndex))
    {
        lastToggleAdded = true;
        notifyChordsChanged();
    }
}

void ChordsetDataFocusManager::removeFromFocus (int slotIndex)
{
    if (removeSlot (slotIndex))
    {
        lastToggleAdded = false;
        notifyChordsChanged();
    }
}

void ChordsetDataFocusManager::toggleFocus (int slotIndex)
{
    if (!isSlot (slotIndex))
        return;

    // The anchor moves even when the selection does not: toggling the only selected slot is
    // refused by removeSlot, which also leaves lastToggleAdded as it was.
    anchor = slotIndex;

    if (isSlotSelected (slotIndex))
        removeFromFocus (slotIndex);
    else
        addToFocus (slotIndex);
}

void ChordsetDataFocusManager::focusRange (int slotIndex)
{
    if (applyRange (slotIndex))
        notifyChordsChanged();
}

void ChordsetDataFocusManager::setFocusRange (int slotIndex)
{
    if (!isSlot (slotIndex))
        return;

    const auto previousSelection = selectedSlots;
    selectedSlots.clear();
    lastToggleAdded = true;
    applyRange (slotIndex);

    // The comparison includes order: going from { 7, 6, 5 } to { 5, 6, 7 } notifies, although the
    // same slots are selected.
    if (selectedSlots != previousSelection)
        notifyChordsChanged();
}

void ChordsetDataFocusManager::focusChords (const std::vector<std::shared_ptr<BaseStepData>>& chords)
{
    juce::Array<int> slots;

    for (const auto& chord : chords)
        if (auto slot = slotOf (chord.get()); slot >= 0)
            slots.addIfNotAlreadyThere (slot);

    if (slots.isEmpty())
        return;

    selectedSlots = slots;
    anchor = 0;
    lastToggleAdded = true;
    notifyChordsChanged();
}

void ChordsetDataFocusManager::stepDataChanged (BaseStepData& changedChord)
{
    // A chord that is not found gives -1, which is never in the selection.
    if (isSlotSelected (slotOf (&changedChord)))
        notifyChordsChanged();
}

bool ChordsetDataFocusManager::addSlot (int slotIndex)
{
    return isSlot (slotIndex) && selectedSlots.addIfNotAlreadyThere (slotIndex);
}

bool ChordsetDataFocusManager::removeSlot (int slotIndex)
{
    // Keeps the selection from becoming empty.
    if (selectedSlots.size() < 2 || !isSlotSelected (slotIndex))
        return false;

    selectedSlots.removeFirstMatchingValue (slotIndex);
    return true;
}

bool ChordsetDataFocusManager::applyRange (int slotIndex)
{
    if (!isSlot (slotIndex))
        return false;

    bool changed = false;

    // The call stands left of the || so that it runs for every slot; the other way round, the loop
    // would stop acting after the first change. When removing from { 3, 4, 5 } with anchor 2 and
    // slotIndex 5, slots 3 and 4 go and 5 stays as the last one.
    for (auto slot = std::min (anchor, slotIndex); slot <= std::max (anchor, slotIndex); ++slot)
        changed = (lastToggleAdded ? addSlot (slot) : removeSlot (slot)) || changed;

    return changed;
}

int ChordsetDataFocusManager::slotOf (const BaseStepData* chord) const
{
    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        if (workingChordset->getChord (slot).get() == chord)
            return slot;

    return -1;
}

void ChordsetDataFocusManager::notifyChordsChanged()
{
    notify ([] (Listener& l)
            { l.focusedChordsChanged(); });
}

} // namespace chord_velvane
