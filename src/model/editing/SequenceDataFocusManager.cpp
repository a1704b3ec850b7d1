/*
 * Holds the shown page, the focused steps and the range anchor for one working sequence. The
 * public focus methods look up steps through stepAt, change the list through addStep and
 * removeStep, and end in notifyStepsChanged. Range selection depends on state left by earlier
 * calls: the anchor, and whether the last change added or removed. The class also listens to its
 * own sequence, so that the shown page follows a shrinking page count.
 */
#include "model/editing/SequenceDataFocusManager.h"

#include "model/editing/StepPlacement.h"

#include <algorithm>

namespace chord_velvane
{

SequenceDataFocusManager::SequenceDataFocusManager (std::shared_ptr<juce::UndoManager> undoManagerToUse)
    : undoManager (std::move (undoManagerToUse))
    , workingSequence (std::make_shared<SequenceData> (undoManager))
{
    // Starts with page 0, step 0, the same address as the default anchor, so the focus holds a
    // step from the beginning.
    focusedSteps.push_back (stepAt (0, 0));
    workingSequence->addListener (this);
}

SequenceDataFocusManager::~SequenceDataFocusManager()
{
    workingSequence->removeListener (this);
}

void SequenceDataFocusManager::setPage (int pageIndex)
{
    if (pageIndex == currentPage || !juce::isPositiveAndBelow (pageIndex, workingSequence->getPageSize()))
        return;

    const auto previousPage = currentPage;
    currentPage = pageIndex;
    notifyPageChanged (previousPage);
}

void SequenceDataFocusManager::loadWorkingSequence (const SequenceData& librarySequence)
{
    workingSequence->copyFrom (librarySequence);

    // Read after the copy, because pageSizeChanged may already have moved currentPage if the copy
    // reported a smaller size. Unlike setPage, this notifies even when page 0 was already shown.
    const auto previousPage = currentPage;
    currentPage = 0;
    notifyPageChanged (previousPage);
    notifyStepsChanged();
}

bool SequenceDataFocusManager::isStepFocused (int pageIndex, int stepIndex) const
{
    if (auto step = stepAt (pageIndex, stepIndex))
        return indexOfFocused (*step) >= 0;

    return false;
}

void SequenceDataFocusManager::focusSingle (int stepIndex)
{
    auto step = stepAt (currentPage, stepIndex);

    if (step == nullptr)
        return;

    focusedSteps = { step };
    anchor = { currentPage, stepIndex };
    lastToggleAdded = true;
    notifyStepsChanged();
}

void SequenceDataFocusManager::addToFocus (int stepIndex, int pageIndex)
{
    if (addStep (stepAt (pageIndex, stepIndex)))
    {
        lastToggleAdded = true;
        notifyStepsChanged();
    }
}

void SequenceDataFocusManager::removeFromFocus (int stepIndex, int pageIndex)
{
    if (removeStep (stepAt (pageIndex, stepIndex)))
    {
        lastToggleAdded = false;
        notifyStepsChanged();
    }
}

void SequenceDataFocusManager::toggleFocus (int stepIndex)
{
    if (stepAt (currentPage, stepIndex) == nullptr)
        return;

    // The anchor moves even if the toggle then changes nothing, as when the step is the only
    // focused one.
    anchor = { currentPage, stepIndex };

    if (isStepFocused (currentPage, stepIndex))
        removeFromFocus (stepIndex, currentPage);
    else
        addToFocus (stepIndex, currentPage);
}

void SequenceDataFocusManager::focusRange (int pageIndex, int stepIndex)
{
    if (applyRange (pageIndex, stepIndex))
        notifyStepsChanged();
}

void SequenceDataFocusManager::setFocusRange (int pageIndex, int stepIndex)
{
    if (stepAt (pageIndex, stepIndex) == nullptr)
        return;

    // The list is empty only until applyRange has run: the target step was checked above, so at
    // least that one is added. lastToggleAdded must be true first, or the range would remove
    // steps. The comparison includes order, so the same steps in another order count as a change.
    const auto previousFocus = focusedSteps;
    focusedSteps.clear();
    lastToggleAdded = true;
    applyRange (pageIndex, stepIndex);

    if (focusedSteps != previousFocus)
        notifyStepsChanged();
}

void SequenceDataFocusManager::setFocusedSteps (const std::vector<std::shared_ptr<StepData>>& steps)
{
    if (steps.empty() || std::find (steps.begin(), steps.end(), nullptr) != steps.end())
        return;

    // A single null rejects the whole list before this point. Only the anchor's page is reset, its
    // step index stays.
    focusedSteps = steps;
    lastToggleAdded = true;
    anchor.page = 0;
    notifyStepsChanged();
}

void SequenceDataFocusManager::pageSizeChanged (int newPageSize)
{
    // With page 6 shown and a new size of 4, page 3 is shown instead.
    if (currentPage > newPageSize - 1)
        setPage (newPageSize - 1);
}

std::shared_ptr<StepData> SequenceDataFocusManager::stepAt (int pageIndex, int stepIndex) const
{
    if (auto page = workingSequence->getPage (pageIndex))
        return page->getStep (stepIndex);

    return nullptr;
}

int SequenceDataFocusManager::indexOfFocused (const StepData& step) const
{
    // Compares object identity, so two steps with equal content remain distinct.
    for (size_t i = 0; i < focusedSteps.size(); ++i)
        if (focusedSteps[i].get() == &step)
            return static_cast<int> (i);

    return -1;
}

bool SequenceDataFocusManager::addStep (const std::shared_ptr<StepData>& step)
{
    if (step == nullptr || indexOfFocused (*step) >= 0)
        return false;

    focusedSteps.push_back (step);
    return true;
}

bool SequenceDataFocusManager::removeStep (const std::shared_ptr<StepData>& step)
{
    // Refuses to remove the last focused step, which keeps the focus from becoming empty.
    if (step == nullptr || focusedSteps.size() < 2)
        return false;

    const auto index = indexOfFocused (*step);

    if (index < 0)
        return false;

    focusedSteps.erase (focusedSteps.begin() + index);
    return true;
}

bool SequenceDataFocusManager::applyRange (int pageIndex, int stepIndex)
{
    if (stepAt (pageIndex, stepIndex) == nullptr)
        return false;

    constexpr auto stepsPerPage = StepPlacement::stepsPerPage;
    // Flattens page and step into one running position. With 16 steps per page, an anchor at page
    // 0, step 14 and a target at page 1, step 1 give 14 and 17, so the loop visits 14, 15, 16 and
    // 17. A target before the anchor works too, thanks to min and max.
    const auto anchorPosition = anchor.page * stepsPerPage + anchor.step;
    const auto targetPosition = pageIndex * stepsPerPage + stepIndex;
    bool changed = false;

    for (auto position = std::min (anchorPosition, targetPosition); position <= std::max (anchorPosition, targetPosition); ++position)
    {
        const auto step = stepAt (position / stepsPerPage, position % stepsPerPage);
        // The add or remove call stands left of the || so that it runs at each position; with
        // changed first, the loop would stop acting after the first change. Removing a range that
        // covers the whole focus leaves the step visited last.
        changed = (lastToggleAdded ? addStep (step) : removeStep (step)) || changed;
    }

    return changed;
}

void SequenceDataFocusManager::notifyPageChanged (int previousPage)
{
    auto previous = workingSequence->getPage (previousPage);
    auto current = workingSequence->getPage (currentPage);
    notify ([&] (Listener& l)
            { l.focusedPageChanged (previous, current); });
}

void SequenceDataFocusManager::notifyStepsChanged()
{
    notify ([] (Listener& l)
            { l.focusedStepsChanged(); });
}

} // namespace chord_velvane
