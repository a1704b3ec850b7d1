/*
 * Turns a drag payload into writes on sequencer steps or chord slots. Each accept function lets
 * its query function reject drops without effect, chooses the sources by the kind of item dragged,
 * and copies clones of them onto the targets that exist. Sources and targets are recorded in pairs
 * as they are written; a move then focuses the targets and clears the sources that were not
 * overwritten.
 */
#include "model/editing/DropOperations.h"

#include "model/editing/UndoConvention.h"

#include <algorithm>

namespace chord_velvane::DropOperations
{

namespace
{
    using StepPlacement::isChordSlot;
    using StepPlacement::isStep;

    /** The items a drop writes, in order, with the offset of each from the drop target (slots
        are always filled side by side and ignore the offsets). */
    struct DropSources
    {
        StepDataList sources;
        juce::Array<int> offsets;
        bool isMove = false;
    };

    DropSources onePerPosition (const StepDataList& items, bool isMove)
    {
        DropSources chosen;
        chosen.sources = StepPlacement::onePerPositionInOrder (items);
        // Computed from the reduced list rather than from items, so that offsets[i] belongs to
        // sources[i].
        chosen.offsets = StepPlacement::patternOffsets (chosen.sources);
        chosen.isMove = isMove;
        return chosen;
    }

    DropSources inPayloadOrder (const StepDataList& copies)
    {
        DropSources chosen;

        for (const auto& copy : copies)
        {
            if (copy == nullptr)
                continue;

            // Taken before the push, so the offset equals the index of the copy. Null copies leave
            // no gap: A, null, B get offsets 0 and 1.
            chosen.offsets.add (static_cast<int> (chosen.sources.size()));
            chosen.sources.push_back (copy);
        }

        return chosen;
    }

    DropSources chooseStepDropSources (const StepDataDragPayload& payload)
    {
        // Relies on the query function having turned away an empty payload or a null first item.
        const auto& first = *payload.items.front();

        // A move needs the original steps, because they are cleared afterwards; the other cases
        // read the payload's copies and leave the originals alone.
        if (isStep (first))
            return onePerPosition (payload.items, true);

        if (isChordSlot (first))
            return onePerPosition (payload.copies, false);

        return inPayloadOrder (payload.copies);
    }

    DropSources chooseChordSlotDropSources (const StepDataDragPayload& payload)
    {
        if (isChordSlot (*payload.items.front()))
            return onePerPosition (payload.items, true);

        // Tests the copy, since that is what would be read. An empty list or a null first copy
        // falls through to inPayloadOrder, which accepts both.
        if (!payload.copies.empty() && payload.copies.front() != nullptr && isStep (*payload.copies.front()))
            return onePerPosition (payload.copies, false);

        return inPayloadOrder (payload.copies);
    }

    /** Clones every source before writing anything, so overlapping sources are read intact. */
    StepDataList cloneAll (const StepDataList& sources)
    {
        StepDataList clones;

        for (const auto& source : sources)
            clones.push_back (source->clone());

        return clones;
    }

    // Compares addresses, not notes: two steps with equal content are still different entries.
    bool contains (const StepDataList& list, const BaseStepData* item)
    {
        return std::any_of (list.begin(), list.end(), [item] (const auto& entry)
                            { return entry.get() == item; });
    }

    /** Clears the moved sources that now live elsewhere; those overwritten by the drop keep the
        new content. */
    void clearMovedSources (const StepDataList& writtenSources, const StepDataList& writtenTargets)
    {
        // Moving steps 0 and 1 one place to the right writes steps 1 and 2. Step 1 is also a
        // target and keeps its new content, so only step 0 is cleared.
        for (const auto& source : writtenSources)
            if (!contains (writtenTargets, source.get()))
                source->clear();
    }

    // Only the first dragged item counts as dropping onto itself; a drop onto another item of the
    // same drag is still accepted.
    bool isFirstItem (const StepDataDragPayload& payload, const BaseStepData& target)
    {
        return !payload.items.empty() && payload.items.front().get() == &target;
    }
}

int queryStepDrop (const StepDataDragPayload& payload, const BaseStepData& targetStep)
{
    if (payload.items.empty() || payload.items.front() == nullptr || isFirstItem (payload, targetStep))
        return StepDataDroppableComponent::neutralDrop;

    return isStep (*payload.items.front()) ? StepDataDroppableComponent::moveDrop
                                           : StepDataDroppableComponent::pasteDrop;
}

void acceptStepDrop (const StepDataDragPayload& payload, SequenceDataFocusManager& sequenceFocus, int pageIndex, int stepIndex)
{
    const auto& sequence = *sequenceFocus.getWorkingSequence();
    const auto page = sequence.getPage (pageIndex);
    const auto target = page != nullptr ? page->getStep (stepIndex) : nullptr;

    if (target == nullptr || queryStepDrop (payload, *target) == StepDataDroppableComponent::neutralDrop)
        return;

    const auto chosen = chooseStepDropSources (payload);
    // Opened after the early return, so a rejected drop starts no gesture.
    const ScopedUndoGesture gesture (sequenceFocus.getUndoManager().get(), TransactionNames::stepDroppedChord);
    const auto clones = cloneAll (chosen.sources);

    StepDataList writtenSources;
    std::vector<std::shared_ptr<StepData>> writtenTargets;
    constexpr auto stepsPerPage = StepPlacement::stepsPerPage;

    for (size_t i = 0; i < clones.size(); ++i)
    {
        // Counts steps from the start of the target page. With sixteen steps a page, a drop on
        // step 14 with offset 3 gives 17, which is step 1 of the next page.
        const auto position = stepIndex + chosen.offsets[(int) i];

        // getPage is limited by the number of pages, not by the page size, so a drop can also
        // write to pages that are not in use.
        if (auto targetPage = sequence.getPage (pageIndex + position / stepsPerPage))
        {
            auto targetStep = targetPage->getStep (position % stepsPerPage);
            targetStep->copyFrom (*clones[i]);
            writtenTargets.push_back (targetStep);
            writtenSources.push_back (chosen.sources[i]);
        }
    }

    // A paste leaves the focus as it is, and a move that wrote nothing clears nothing.
    if (chosen.isMove && !writtenTargets.empty())
    {
        sequenceFocus.setFocusedSteps (writtenTargets);
        clearMovedSources (writtenSources, StepDataList (writtenTargets.begin(), writtenTargets.end()));
    }
}

int queryChordSlotDrop (const StepDataDragPayload& payload, const BaseStepData& targetChord)
{
    if (payload.items.empty() || payload.items.front() == nullptr || isFirstItem (payload, targetChord))
        return StepDataDroppableComponent::neutralDrop;

    return isChordSlot (*payload.items.front()) ? StepDataDroppableComponent::moveDrop
                                                : StepDataDroppableComponent::pasteDrop;
}

void acceptChordSlotDrop (const StepDataDragPayload& payload, ChordsetDataFocusManager& chordsetFocus, int slotIndex)
{
    const auto& chordset = *chordsetFocus.getWorkingChordset();
    const auto target = chordset.getChord (slotIndex);

    if (target == nullptr || queryChordSlotDrop (payload, *target) == StepDataDroppableComponent::neutralDrop)
        return;

    const auto chosen = chooseChordSlotDropSources (payload);
    const ScopedUndoGesture gesture (chordsetFocus.getUndoManager().get(), TransactionNames::chordStockDroppedChord);
    const auto clones = cloneAll (chosen.sources);

    StepDataList writtenSources, writtenTargets;

    for (size_t i = 0; i < clones.size(); ++i)
    {
        // The index i is used instead of the offsets, so two chords dropped on slot 7 go to 7 and
        // 8. Dropped on the last slot, only the first finds a target.
        if (auto targetChord = chordset.getChord (slotIndex + (int) i))
        {
            targetChord->copyFrom (*clones[i]);
            writtenTargets.push_back (targetChord);
            writtenSources.push_back (chosen.sources[i]);
        }
    }

    if (chosen.isMove && !writtenTargets.empty())
    {
        chordsetFocus.focusChords (writtenTargets);
        // Only written sources are passed, so a chord that found no target stays in its old slot.
        clearMovedSources (writtenSources, writtenTargets);
    }
}

} // namespace chord_velvane::DropOperations
