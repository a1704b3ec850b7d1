/*
 * Ties a step to its page and position and makes clones that keep both.
 */
#include "model/StepData.h"

namespace chord_velvane
{

StepData::StepData (std::shared_ptr<juce::UndoManager> um, int page, int step)
    : BaseStepData (std::move (um))
    , pageIndex (page)
    , stepIndex (step)
{
}

std::shared_ptr<BaseStepData> StepData::clone() const
{
    // Without an undo manager, filling the clone leaves the undo history alone.
    auto copy = std::make_shared<StepData> (nullptr, pageIndex, stepIndex);
    copy->copyFrom (*this);
    return copy;
}

} // namespace chord_velvane
