#pragma once

#include "model/editing/StepDataDragPayload.h"

namespace chord_velvane
{

/** A place where dragged steps, chord slots or recommended chords can be dropped: the chord
    stock's slots and the sequencer's steps. */
class StepDataDroppableComponent
{
public:
    /** What a drop here would do, for the feedback shown while dragging. */
    enum DropKind
    {
        neutralDrop = 0, // nothing dragged, or the item itself
        pasteDrop = 1,
        moveDrop = 2
    };

    virtual ~StepDataDroppableComponent() = default;

    virtual void acceptDrop (const StepDataDragPayload& payload) = 0;
    virtual int queryDrop (const StepDataDragPayload& payload) = 0;
};

} // namespace chord_velvane
