#pragma once

#include "model/StepData.h"

#include <array>

namespace chord_velvane
{

/** One page (bar) of a sequence: sixteen steps, whose trees are the children of a "PageData"
    tree. The page index is 0..7 inside a sequence and -1 for a detached page. */
class PageData
{
public:
    static constexpr int numSteps = 16;

    PageData (std::shared_ptr<juce::UndoManager> undoManager, int pageIndex);

    int getPageIndex() const noexcept { return pageIndex; }

    /** The step at 0..15, or null outside that range. */
    std::shared_ptr<StepData> getStep (int stepIndex) const;

    juce::ValueTree getTree() const { return tree; }

    /** Each step copies the other page's step of the same index. */
    void copyFrom (const PageData& other);

    /** Loads a stored "PageData" tree: child j into step j, children beyond the 16th ignored,
        steps without a stored child unchanged. Other tree types are ignored. */
    void loadFrom (const juce::ValueTree& stored);

private:
    juce::ValueTree tree;
    std::shared_ptr<juce::UndoManager> undoManager;
    const int pageIndex;
    std::array<std::shared_ptr<StepData>, numSteps> steps;

    JUCE_DECLARE_NON_COPYABLE (PageData)
};

} // namespace chord_velvane
