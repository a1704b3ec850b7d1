#pragma once

#include "model/BaseStepData.h"

namespace chord_velvane
{

/** A step of a sequence page. The page index is -1 for the steps of a detached page. */
class StepData : public BaseStepData
{
public:
    StepData (std::shared_ptr<juce::UndoManager> undoManager, int pageIndex, int stepIndex);

    int getPageIndex() const noexcept { return pageIndex; }
    int getStepIndex() const noexcept { return stepIndex; }

    std::shared_ptr<BaseStepData> clone() const override;

private:
    const int pageIndex;
    const int stepIndex;
};

} // namespace chord_velvane
