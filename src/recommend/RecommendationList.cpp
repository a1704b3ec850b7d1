/*
 * Holds recommended chords in slots that are rewritten in place. Writers set the count, fill that
 * many slots through getSlot, which grows the list on demand, and empty the rest, so no stale
 * chord survives past the count.
 */
#include "recommend/RecommendationList.h"

namespace chord_velvane
{

namespace
{
    std::shared_ptr<BaseStepData> makeRecommendationChord()
    {
        return std::make_shared<BaseStepData> (nullptr);
    }
}

std::shared_ptr<BaseStepData> RecommendationList::getSlot (int index)
{
    if (index < 0)
        return nullptr;

    // Growth leaves the count alone. The vector may move its pointers, but the chord objects stay
    // where they are.
    while (getNumSlots() <= index)
        slots.push_back (makeRecommendationChord());

    return slots[static_cast<std::size_t> (index)];
}

bool RecommendationList::holdsChord (const BaseStepData* chord) const noexcept
{
    // Searches empty slots beyond the count too; null never matches because every slot holds an
    // object.
    for (const auto& slot : slots)
        if (slot.get() == chord)
            return true;

    return false;
}

void RecommendationList::store (const juce::Array<juce::Array<int>>& noteLists)
{
    count = noteLists.size();

    for (int i = 0; i < count; ++i)
        slotForWriting (i).setNotes (noteLists.getReference (i));

    // After 8 chords, storing 5 rewrites slots 0 to 4 and empties 5 to 7.
    clearSlotsFrom (count);
}

void RecommendationList::copyFrom (const RecommendationList& other)
{
    if (&other == this)
        return;

    count = other.count;

    for (int i = 0; i < count; ++i)
        slotForWriting (i).copyFrom (*other.slots[static_cast<std::size_t> (i)]);

    clearSlotsFrom (count);
}

void RecommendationList::clear()
{
    count = 0;
    clearSlotsFrom (0);
}

BaseStepData& RecommendationList::slotForWriting (int index)
{
    return *getSlot (index);
}

void RecommendationList::clearSlotsFrom (int firstIndex)
{
    for (auto i = static_cast<std::size_t> (firstIndex); i < slots.size(); ++i)
        slots[i]->clear();
}

} // namespace chord_velvane
