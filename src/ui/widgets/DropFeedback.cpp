/*
 * Builds the drag text from an action prefix and a description of what is dragged. The checks run
 * from several items to none, then to a single one.
 */
#include "ui/widgets/DropFeedback.h"

namespace chord_velvane::ui::simple
{

namespace
{
    juce::String actionPrefix (int dropKind)
    {
        switch (dropKind)
        {
            case StepDataDroppableComponent::pasteDrop:
                return "Paste: ";
            case StepDataDroppableComponent::moveDrop:
                return "Move: ";
            default:
                return "Paste or Move: ";
        }
    }
} // namespace

juce::String dropFeedbackText (int dropKind, const StepDataList& draggedItems, const juce::String& itemKind)
{
    const auto prefix = actionPrefix (dropKind);

    // Several items are named by kind alone, without looking at them: three of "StepData" being
    // moved give "Move: StepDatas".
    if (draggedItems.size() > 1)
        return prefix + itemKind + "s";

    // The order matters: the list is tested before front(), and the pointer before it is used.
    if (draggedItems.empty() || draggedItems.front() == nullptr || draggedItems.front()->isEmpty())
        return prefix + "Empty " + itemKind;

    // Over nothing droppable the text names only the kind; over a target, the chord itself.
    if (dropKind == StepDataDroppableComponent::neutralDrop)
        return prefix + itemKind;

    return prefix + draggedItems.front()->getName();
}

} // namespace chord_velvane::ui::simple
