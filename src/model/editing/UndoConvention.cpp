#include "model/editing/UndoConvention.h"

namespace chord_velvane
{

std::shared_ptr<juce::UndoManager> createInstanceUndoManager()
{
    // A unit limit of 1 is always exceeded, so the manager drops everything beyond the minimum
    // number of transactions: the history is exactly the most recent ones.
    return std::make_shared<juce::UndoManager> (1, undoHistoryLength);
}

void beginTransaction (juce::UndoManager* undoManager, const juce::String& name)
{
    if (undoManager != nullptr)
        undoManager->beginNewTransaction (name);
}

void beginEmptyTransaction (juce::UndoManager* undoManager)
{
    beginTransaction (undoManager, TransactionNames::emptyTransaction);
}

ScopedUndoGesture::ScopedUndoGesture (juce::UndoManager* undoManagerToUse, const juce::String& name)
    : undoManager (undoManagerToUse)
{
    beginTransaction (undoManager, name);
}

ScopedUndoGesture::~ScopedUndoGesture()
{
    beginEmptyTransaction (undoManager);
}

} // namespace chord_velvane
