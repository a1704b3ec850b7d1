#pragma once

#include "model/ChordsetArrayData.h"
#include "model/editing/LibrarySelection.h"

namespace chord_velvane
{

/** The plug-in instance's choice of library chordset, kept in a "SelectingChordsetName" tree so that
    changing it is undoable. Listeners load the working copy when told of a selection that was
    not made by an undo or redo. */
class ChordsetDataSelector : public LibrarySelection<ChordsetArrayData, ChordsetDataSelector>
{
public:
    /** Starts with entry id 1 selected (not undoable). */
    ChordsetDataSelector (std::shared_ptr<juce::UndoManager> undoManager, ChordsetArrayData& library);
};

} // namespace chord_velvane
