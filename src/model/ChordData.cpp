/*
 * Ties a step to a fixed slot number, which its clone keeps while dropping the undo manager and
 * listeners.
 */
#include "model/ChordData.h"

namespace chord_velvane
{

ChordData::ChordData (std::shared_ptr<juce::UndoManager> um, int slot)
    : BaseStepData (std::move (um))
    , slotIndex (slot)
{
}

std::shared_ptr<BaseStepData> ChordData::clone() const
{
    auto copy = std::make_shared<ChordData> (nullptr, slotIndex);
    copy->copyFrom (*this);
    return copy;
}

} // namespace chord_velvane
