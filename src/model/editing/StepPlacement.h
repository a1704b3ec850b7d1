#pragma once

#include "model/ChordData.h"
#include "model/StepData.h"

#include <memory>
#include <vector>

namespace chord_velvane
{

using StepDataList = std::vector<std::shared_ptr<BaseStepData>>;

/** Where copied or dragged items sit: a step at page × 16 + step (0..127), a chord slot at its
    slot index (0..12). Recommended chords have no position. */
namespace StepPlacement
{
    constexpr int stepsPerPage = 16;
    constexpr int numPages = 8;
    constexpr int numSlots = 13;

    bool isStep (const BaseStepData& item);
    bool isChordSlot (const BaseStepData& item);

    /** Whether both items are of the same dynamic class. */
    bool haveSameClass (const BaseStepData& a, const BaseStepData& b);

    /** Whether every item has the class of the first one (true for an empty list). */
    bool allOfOneClass (const StepDataList& items);

    bool hasPosition (const BaseStepData& item);
    int positionOf (const BaseStepData& item);

    /** The items with a position, the first of each position only, ordered by position. */
    StepDataList onePerPositionInOrder (const StepDataList& items);

    /** Offsets of a pattern: steps keep their gaps (position − first position), anything else is
        laid side by side (0, 1, 2, ...). */
    juce::Array<int> patternOffsets (const StepDataList& orderedItems);
}

} // namespace chord_velvane
