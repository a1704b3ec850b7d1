#include "model/focus/ChordsetDataSelector.h"

namespace chord_velvane
{

ChordsetDataSelector::ChordsetDataSelector (std::shared_ptr<juce::UndoManager> undoManager, ChordsetArrayData& library)
    : LibrarySelection (std::move (undoManager), library, "SelectingChordsetName")
{
}

void ChordsetDataSelector::addListener (Listener* listener)
{
    if (listener != nullptr)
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
