#pragma once

#include "model/editing/LibrarySelection.h"
#include "model/SequenceDataList.h"

namespace chord_velvane
{

/** The plug-in instance's choice of library sequence, kept in a "SelectingSequenceName" tree so that
    changing it is undoable. Listeners load the working copy when told of a selection that was
    not made by an undo or redo. */
class SequenceDataSelector : public LibrarySelection<SequenceDataList, SequenceDataSelector>
{
public:
    /** Starts with entry id 1 selected (not undoable). */
    SequenceDataSelector (std::shared_ptr<juce::UndoManager> undoManager, SequenceDataList& library);
};

} // namespace chord_velvane
