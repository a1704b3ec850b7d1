#pragma once

#include "model/BaseStepData.h"

namespace chord_velvane
{

/** A chord slot (0..12) of a chordset. */
class ChordData : public BaseStepData
{
public:
    ChordData (std::shared_ptr<juce::UndoManager> undoManager, int slotIndex);

    int getSlotIndex() const noexcept { return slotIndex; }

    std::shared_ptr<BaseStepData> clone() const override;

private:
    const int slotIndex;
};

} // namespace chord_velvane
