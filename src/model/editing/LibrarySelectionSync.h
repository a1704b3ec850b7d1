#pragma once

#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/ChordsetDataSelector.h"
#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/SequenceDataSelector.h"

namespace chord_velvane
{

/** Keeps the working sequence and the working chordset in step with the library selections:
    a selection that an undo or redo did not make copies the selected library entry into the
    working copy, recorded in the selection's own transaction. During an undo or redo nothing
    is copied, because that undo or redo restores the working copy's content itself. */
class LibrarySelectionSync : private SequenceDataSelector::Listener
    , private ChordsetDataSelector::Listener
{
public:
    /** Registers with the sequence selector, then the chordset selector. */
    LibrarySelectionSync (SequenceDataList& sequenceDataList,
                          SequenceDataSelector& sequenceDataSelector,
                          SequenceDataFocusManager& sequenceDataFocusManager,
                          ChordsetArrayData& chordsetArrayData,
                          ChordsetDataSelector& chordsetDataSelector,
                          ChordsetDataFocusManager& chordsetDataFocusManager);
    ~LibrarySelectionSync() override;

    /** Copies the selected library entry into the working copy; nothing for an unknown id. */
    void reloadWorkingSequence();
    void reloadWorkingChordset();

private:
    void selectionChanged (SequenceDataSelector&, bool duringUndoRedo) override;
    void selectionChanged (ChordsetDataSelector&, bool duringUndoRedo) override;

    SequenceDataList& sequenceDataList;
    SequenceDataSelector& sequenceDataSelector;
    SequenceDataFocusManager& sequenceDataFocusManager;
    ChordsetArrayData& chordsetArrayData;
    ChordsetDataSelector& chordsetDataSelector;
    ChordsetDataFocusManager& chordsetDataFocusManager;

    JUCE_DECLARE_NON_COPYABLE (LibrarySelectionSync)
};

} // namespace chord_velvane
