#pragma once

#include "model/editing/UndoConvention.h"
#include "support/GraphOverOwnLibrary.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{

using Notes = juce::Array<int>;

/** Records every selection notification: whether an undo or redo made it. */
struct SelectionLog : SequenceDataSelector::Listener
    , ChordsetDataSelector::Listener
{
    void selectionChanged (SequenceDataSelector&, bool duringUndoRedo) override { sequenceNotifications.add (duringUndoRedo); }
    void selectionChanged (ChordsetDataSelector&, bool duringUndoRedo) override { chordsetNotifications.add (duringUndoRedo); }

    juce::Array<bool> sequenceNotifications, chordsetNotifications;
};

/** One plug-in instance's editing state over its own small library. */
class EditingFixture : public ::testing::Test
    , protected GraphOverOwnLibrary
{
protected:
    EditingFixture()
    {
        sequenceSelector.addListener (&selections);
        chordsetSelector.addListener (&selections);
    }

    ~EditingFixture() override
    {
        chordsetSelector.removeListener (&selections);
        sequenceSelector.removeListener (&selections);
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

    SequenceDataSelector& sequenceSelector = graph.sequenceDataSelector;
    ChordsetDataSelector& chordsetSelector = graph.chordsetDataSelector;
    SelectionLog selections;
};

inline StepDataList itemsOf (std::initializer_list<std::shared_ptr<BaseStepData>> items)
{
    return StepDataList (items);
}

} // namespace chord_velvane::test
