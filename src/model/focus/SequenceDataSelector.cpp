/*
 * Tells registered listeners that the sequence selection changed or was re-sent, once the base
 * class sees its tree's property change.
 */
#include "model/focus/SequenceDataSelector.h"

namespace chord_velvane
{

SequenceDataSelector::SequenceDataSelector (std::shared_ptr<juce::UndoManager> undoManagerToUse, SequenceDataList& libraryToUse)
    : LibrarySelection (std::move (undoManagerToUse), libraryToUse, "SelectingSequenceName")
{
}

void SequenceDataSelector::addListener (Listener* listener)
{
    listeners.add (listener);
}

void SequenceDataSelector::removeListener (Listener* listener)
{
    listeners.remove (listener);
}

// Runs inside the selecting call itself, as the tree notifies its listeners before setProperty
// returns.
void SequenceDataSelector::announceSelection (bool duringUndoRedo)
{
    listeners.call ([this, duringUndoRedo] (Listener& l) { l.selectionChanged (*this, duringUndoRedo); });
}

} // namespace chord_velvane
