/*
 * Constructs the LibrarySelection base with the undo manager, the sequence library and this
 * selector's tree name.
 */
#include "model/editing/SequenceDataSelector.h"

namespace chord_velvane
{

SequenceDataSelector::SequenceDataSelector (std::shared_ptr<juce::UndoManager> undoManagerToUse, SequenceDataList& libraryToUse)
    : LibrarySelection (std::move (undoManagerToUse), libraryToUse, "SelectingSequenceName")
{
}

} // namespace chord_velvane
