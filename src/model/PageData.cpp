/*
 * Keeps sixteen step objects alongside a page tree that has their trees as children in the same
 * order. Copying and loading forward to these existing steps, so pointers from getStep keep
 * referring to the page's own steps.
 */
#include "model/PageData.h"

#include "model/EffectiveUndoManager.h"
#include "model/ModelIdentifiers.h"

namespace chord_velvane
{

PageData::PageData (std::shared_ptr<juce::UndoManager> um, int index)
    : tree (ids::pageData)
    , undoManager (std::move (um))
    , pageIndex (index)
{
    for (int i = 0; i < numSteps; ++i)
    {
        auto& step = steps[static_cast<size_t> (i)];
        step = std::make_shared<StepData> (undoManager, pageIndex, i);
        tree.appendChild (step->getTree(), effectiveUndoManager (undoManager));
    }
}

std::shared_ptr<StepData> PageData::getStep (int stepIndex) const
{
    if (!isWithin (stepIndex, numSteps - 1))
        return nullptr;

    return steps[static_cast<size_t> (stepIndex)];
}

void PageData::copyFrom (const PageData& other)
{
    for (size_t i = 0; i < steps.size(); ++i)
        steps[i]->copyFrom (*other.steps[i]);
}

void PageData::loadFrom (const juce::ValueTree& stored)
{
    if (!stored.hasType (ids::pageData))
        return;

    // Capping the count keeps the index inside the array: 20 stored children fill all 16 steps,
    // while 3 fill steps 0 to 2.
    const auto numStored = std::min (stored.getNumChildren(), numSteps);

    for (int i = 0; i < numStored; ++i)
        steps[static_cast<size_t> (i)]->loadFrom (stored.getChild (i));
}

} // namespace chord_velvane
