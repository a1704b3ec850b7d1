/*
 * Links the two library selectors to the two working copies. The constructor subscribes to both
 * selectors, a change arrives in the overload for its selector type, and the matching reload
 * method looks up the selected id and copies that entry. The references are not owned, and the
 * destructor still calls both selectors, so they must outlive this object.
 */
#include "model/editing/LibrarySelectionSync.h"

namespace chord_velvane
{

LibrarySelectionSync::LibrarySelectionSync (SequenceDataList& sequences,
                                            SequenceDataSelector& sequenceSelector,
                                            SequenceDataFocusManager& sequenceFocus,
                                            ChordsetArrayData& chordsets,
                                            ChordsetDataSelector& chordsetSelector,
                                            ChordsetDataFocusManager& chordsetFocus)
    : sequenceDataList (sequences)
    , sequenceDataSelector (sequenceSelector)
    , sequenceDataFocusManager (sequenceFocus)
    , chordsetArrayData (chordsets)
    , chordsetDataSelector (chordsetSelector)
    , chordsetDataFocusManager (chordsetFocus)
{
    sequenceDataSelector.addListener (this);
    chordsetDataSelector.addListener (this);
}

LibrarySelectionSync::~LibrarySelectionSync()
{
    chordsetDataSelector.removeListener (this);
    sequenceDataSelector.removeListener (this);
}

void LibrarySelectionSync::selectionChanged (SequenceDataSelector&, bool duringUndoRedo)
{
    if (!duringUndoRedo)
        reloadWorkingSequence();
}

void LibrarySelectionSync::selectionChanged (ChordsetDataSelector&, bool duringUndoRedo)
{
    if (!duringUndoRedo)
        reloadWorkingChordset();
}

void LibrarySelectionSync::reloadWorkingSequence()
{
    if (const auto entry = sequenceDataList.findEntryById (sequenceDataSelector.getSelectedId()))
        sequenceDataFocusManager.loadWorkingSequence (*entry->sequence);
}

void LibrarySelectionSync::reloadWorkingChordset()
{
    // Copies straight into the working chordset, whereas a sequence goes through its focus
    // manager, which also returns to page 0 and notifies its listeners.
    if (const auto entry = chordsetArrayData.findEntryById (chordsetDataSelector.getSelectedId()))
        chordsetDataFocusManager.getWorkingChordset()->copyFrom (*entry->chordset);
}

} // namespace chord_velvane
