/*
 * Maps steps and chord slots to integer positions, then uses these to sort a selection and turn it
 * into relative offsets. The class checks look at the dynamic type, and onePerPositionInOrder
 * yields the null-free, sorted list that patternOffsets relies on.
 */
#include "model/editing/StepPlacement.h"

#include <algorithm>
#include <typeinfo>

namespace chord_velvane::StepPlacement
{

bool isStep (const BaseStepData& item)
{
    return dynamic_cast<const StepData*> (&item) != nullptr;
}

bool isChordSlot (const BaseStepData& item)
{
    return dynamic_cast<const ChordData*> (&item) != nullptr;
}

bool haveSameClass (const BaseStepData& a, const BaseStepData& b)
{
    return typeid (a) == typeid (b);
}

bool allOfOneClass (const StepDataList& items)
{
    // A null first item fails the check before front() is dereferenced.
    return std::all_of (items.begin(), items.end(), [&items] (const auto& item)
                        { return item != nullptr && haveSameClass (*item, *items.front()); });
}

bool hasPosition (const BaseStepData& item)
{
    return isStep (item) || isChordSlot (item);
}

int positionOf (const BaseStepData& item)
{
    if (auto* step = dynamic_cast<const StepData*> (&item))
        return step->getPageIndex() * stepsPerPage + step->getStepIndex();

    if (auto* chord = dynamic_cast<const ChordData*> (&item))
        return chord->getSlotIndex();

    return -1;
}

StepDataList onePerPositionInOrder (const StepDataList& items)
{
    StepDataList ordered;

    for (const auto& item : items)
    {
        if (item == nullptr || !hasPosition (*item))
            continue;

        const auto position = positionOf (*item);
        const auto place = std::lower_bound (ordered.begin(), ordered.end(), position,
                                             [] (const auto& existing, int p)
                                             { return positionOf (*existing) < p; });

        // lower_bound finds the first place not below the position, so inserting there keeps the
        // list sorted, and an item already there wins: 18, 3, 18 gives 3 and the first 18.
        if (place == ordered.end() || positionOf (**place) != position)
            ordered.insert (place, item);
    }

    return ordered;
}

juce::Array<int> patternOffsets (const StepDataList& orderedItems)
{
    juce::Array<int> offsets;

    for (size_t i = 0; i < orderedItems.size(); ++i)
    {
        // Steps at 18 (page 1, step 2) and 35 give offsets 0 and 17; chord slots 4 and 9 give 0
        // and 1.
        if (isStep (*orderedItems[i]) && isStep (*orderedItems.front()))
            offsets.add (positionOf (*orderedItems[i]) - positionOf (*orderedItems.front()));
        else
            offsets.add (static_cast<int> (i));
    }

    return offsets;
}

} // namespace chord_velvane::StepPlacement
