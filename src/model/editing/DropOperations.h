#pragma once

#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/StepDataDroppableComponent.h"

namespace chord_velvane
{

/** What dropping on a sequencer step or a chord slot does. The step and slot buttons map their
    drop gestures to these; each accepted drop is one undo transaction.

    Placement: dragged steps move and keep their spacing, spilling onto later pages; chord slots
    and recommended chords are copied side by side. Targets beyond the last page (or the last
    slot) are skipped. A move clears the sources that were written elsewhere and focuses the
    targets. */
namespace DropOperations
{
    /** 0 for the step itself (or nothing dragged), 2 when steps are dragged, 1 otherwise. */
    int queryStepDrop (const StepDataDragPayload& payload, const BaseStepData& targetStep);

    /** Drops onto step stepIndex of page pageIndex of the working sequence. */
    void acceptStepDrop (const StepDataDragPayload& payload,
                         SequenceDataFocusManager& sequenceFocus,
                         int pageIndex,
                         int stepIndex);

    /** 0 for the slot's own chord (or nothing dragged), 2 when chord slots are dragged,
        1 otherwise. */
    int queryChordSlotDrop (const StepDataDragPayload& payload, const BaseStepData& targetChord);

    /** Drops onto slot slotIndex of the working chordset. */
    void acceptChordSlotDrop (const StepDataDragPayload& payload,
                              ChordsetDataFocusManager& chordsetFocus,
                              int slotIndex);
}

} // namespace chord_velvane
