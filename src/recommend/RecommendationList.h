#pragma once

#include "model/BaseStepData.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

namespace chord_velvane
{

/** One list of recommended chords. Slots 0 .. count - 1 hold the current recommendations in
    list order; the slots after them exist but are empty. Slots are reused and never freed, so
    a button bound to a slot stays valid and a rebuild allocates only when a list grows longer
    than any before it. A recommendation chord is a plain BaseStepData without undo manager. */
class RecommendationList
{
public:
    int getCount() const noexcept { return count; }
    int getNumSlots() const noexcept { return static_cast<int> (slots.size()); }

    /** The chord in a slot, first adding empty slots up to it; null for a negative index. */
    std::shared_ptr<BaseStepData> getSlot (int index);

    /** Whether this very chord object is one of the list's slots. */
    bool holdsChord (const BaseStepData* chord) const noexcept;

    /** Fills the slots with the note lists (sorted, velocity 100, gate length 4), clears the
        slots after them and takes their number as the count. */
    void store (const juce::Array<juce::Array<int>>& noteLists);

    /** Takes over another list's chords (notes with velocity and gate length) and count. */
    void copyFrom (const RecommendationList& other);

    /** Count 0 and every slot emptied. */
    void clear();

private:
    BaseStepData& slotForWriting (int index);
    void clearSlotsFrom (int firstIndex);

    int count = 0;
    std::vector<std::shared_ptr<BaseStepData>> slots;
};

} // namespace chord_velvane
