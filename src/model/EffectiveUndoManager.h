#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace chord_velvane
{

/** True while the shared undo manager is undoing or redoing. */
inline bool isPerformingUndoRedo (const std::shared_ptr<juce::UndoManager>& undoManager)
{
    return undoManager != nullptr && undoManager->isPerformingUndoRedo();
}

/** The undo manager a tree change should be recorded in: the shared one, except for detached
    objects (none) and while an undo or redo is being performed (changes made then must not
    become new history). */
inline juce::UndoManager* effectiveUndoManager (const std::shared_ptr<juce::UndoManager>& undoManager)
{
    return isPerformingUndoRedo (undoManager) ? nullptr : undoManager.get();
}

/** Range checks read the value as unsigned, so negative values are out of range too. */
inline bool isWithin (int value, unsigned int maximum)
{
    return static_cast<unsigned int> (value) <= maximum;
}

} // namespace chord_velvane
