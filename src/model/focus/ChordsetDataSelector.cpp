/*
 * Passes chordset selection changes, which the base class detects on its value tree, to the
 * registered listeners.
 */
#include "model/focus/ChordsetDataSelector.h"

namespace chord_velvane
{

// The base sets id 1 before it listens to the tree, so construction announces nothing.
ChordsetDataSelector::ChordsetDataSelector (std::shared_ptr<juce::UndoManager> undoManagerToUse, ChordsetArrayData& libraryToUse)
    : LibrarySelection (std::move (undoManagerToUse), libraryToUse, "SelectingChordsetName")
{
}

void ChordsetDataSelector::addListener (Listener* listener)
{
    listeners.add (listener);
}

void ChordsetDataSelector::removeListener (Listener* listener)
{
    listeners.remove (listener);
}

void ChordsetDataSelector::announceSelection (bool duringUndoRedo)
{
    listeners.call ([this, duringUndoRedo] (Listener& l) { l.selectionChanged (*this, duringUndoRedo); });
}

} // namespace chord_velvane
