/*
 * Supplies the tree type for chordset selection; selecting, undo and notification come from
 * LibrarySelection.
 */
#include "model/editing/ChordsetDataSelector.h"

namespace chord_velvane
{

ChordsetDataSelector::ChordsetDataSelector (std::shared_ptr<juce::UndoManager> undoManagerToUse, ChordsetArrayData& libraryToUse)
    : LibrarySelection (std::move (undoManagerToUse), libraryToUse, "SelectingChordsetName")
{
}

} // namespace chord_velvane
