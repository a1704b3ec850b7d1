#pragma once

#include "model/editing/ChordsetDataSelector.h"
#include "model/editing/SequenceDataSelector.h"
#include "model/editing/StepDataFocusManager.h"
#include "model/editing/UndoConvention.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{

using Notes = juce::Array<int>;

/** Keeps the working copies in step with the selections, as the main controller does: reload on
    every selection that an undo or redo did not make. */
struct SelectionSync : SequenceDataSelector::Listener
    , ChordsetDataSelector::Listener
{
    SelectionSync (SequenceDataList& sequencesToUse, SequenceDataFocusManager& sequenceFocusToUse,
                   ChordsetArrayData& chordsetsToUse, ChordsetDataFocusManager& chordsetFocusToUse)
        : sequences (sequencesToUse)
        , sequenceFocus (sequenceFocusToUse)
        , chordsets (chordsetsToUse)
        , chordsetFocus (chordsetFocusToUse)
    {
    }

    void selectionChanged (SequenceDataSelector& selector, bool duringUndoRedo) override
    {
        sequenceNotifications.add (duringUndoRedo);

        if (!duringUndoRedo)
            sequenceFocus.loadWorkingSequence (*sequences.getSequenceById (selector.getSelectedId()));
    }

    void selectionChanged (ChordsetDataSelector& selector, bool duringUndoRedo) override
    {
        chordsetNotifications.add (duringUndoRedo);

        if (!duringUndoRedo)
            chordsetFocus.getWorkingChordset()->copyFrom (*chordsets.getChordsetById (selector.getSelectedId()));
    }

    SequenceDataList& sequences;
    SequenceDataFocusManager& sequenceFocus;
    ChordsetArrayData& chordsets;
    ChordsetDataFocusManager& chordsetFocus;
    juce::Array<bool> sequenceNotifications, chordsetNotifications;
};

/** One plug-in instance's editing state over its own small library. */
class EditingFixture : public ::testing::Test
{
protected:
    EditingFixture()
    {
        sequenceSelector.addListener (&sync);
        chordsetSelector.addListener (&sync);
    }

    ~EditingFixture() override
    {
        chordsetSelector.removeListener (&sync);
        sequenceSelector.removeListener (&sync);
    }

    std::shared_ptr<StepData> step (int page, int stepIndex) const
    {
        return sequenceFocus.getWorkingSequence()->getPage (page)->getStep (stepIndex);
    }

    std::shared_ptr<ChordData> slot (int slotIndex) const
    {
        return chordsetFocus.getWorkingChordset()->getChord (slotIndex);
    }

    /** Adds a library sequence whose step (0, 0) holds the notes; returns its id. */
    int addLibrarySequence (const juce::String& name, const Notes& firstStepNotes, int pageSize = 1)
    {
        SequenceData sequence (nullptr);
        sequence.setName (name);
        sequence.setPageSize (pageSize);
        sequence.getPage (0)->getStep (0)->setNotes (firstStepNotes);
        return sequenceList.addEntry (sequence, true, true);
    }

    /** Runs a gesture in a named transaction, as the widgets do. */
    template <typename Gesture>
    void gesture (const char* name, Gesture&& g)
    {
        const ScopedUndoGesture scoped (undoManager.get(), name);
        g();
    }

    std::shared_ptr<juce::UndoManager> undoManager = createInstanceUndoManager();
    SequenceDataList sequenceList;
    ChordsetArrayData chordsetArray;
    SequenceDataSelector sequenceSelector { undoManager, sequenceList };
    SequenceDataFocusManager sequenceFocus { undoManager };
    ChordsetDataSelector chordsetSelector { undoManager, chordsetArray };
    ChordsetDataFocusManager chordsetFocus { undoManager };
    StepDataFocusManager stepFocus { sequenceFocus, chordsetFocus };
    SelectionSync sync { sequenceList, sequenceFocus, chordsetArray, chordsetFocus };
};

inline StepDataList itemsOf (std::initializer_list<std::shared_ptr<BaseStepData>> items)
{
    return StepDataList (items);
}

} // namespace chord_velvane::test
