#pragma once

#include "model/ListenerArray.h"
#include "model/SequenceDataList.h"
#include "model/focus/LibrarySelection.h"

namespace chord_velvane
{

/** The plug-in instance's choice of library sequence, kept in a "SelectingSequenceName" tree so that
    changing it is undoable. Listeners (not guarded: message thread only) load the working copy
    when told of a selection that was not made by an undo or redo. */
class SequenceDataSelector : public LibrarySelection<SequenceDataList>
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The selection changed or was re-sent; duringUndoRedo when an undo or redo made it. */
        virtual void selectionChanged (SequenceDataSelector&, bool /*duringUndoRedo*/) {}
    };

    /** Starts with entry id 1 selected (not undoable). */
    SequenceDataSelector (std::shared_ptr<juce::UndoManager> undoManager, SequenceDataList& library);

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

private:
    void announceSelection (bool duringUndoRedo) override;

    ListenerArray<Listener> listeners;
};

} // namespace chord_velvane
