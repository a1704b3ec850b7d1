/*
 * Resolves a screen position to a component, then walks up its parents to the nearest drop target.
 * The same lookup serves the feedback during a drag and the drop at its end, so both find the same
 * target.
 */
#include "ui/widgets/DragTargets.h"

#include "ui/widgets/DropFeedback.h"

namespace chord_velvane::ui::simple
{

juce::Component* componentAtScreenPosition (juce::Component& source, juce::Point<int> screenPosition)
{
    // The desktop search needs a source that is on screen; if it finds nothing, the source's own
    // window is searched instead.
    if (source.isOnDesktop() || source.getPeer() != nullptr)
        if (auto* found = juce::Desktop::getInstance().findComponentAt (screenPosition))
            return found;

    auto* top = source.getTopLevelComponent();
    const auto local = top->getLocalPoint (nullptr, screenPosition);
    return top->getComponentAt (local);
}

bool dropPayloadAt (juce::Component& source, const StepDataDragPayload& payload, juce::Point<int> screenPosition)
{
    auto* under = componentAtScreenPosition (source, screenPosition);

    if (under == &source)
        return true;

    // A child of the source leads back to the source here, so this comparison stops it from
    // receiving its own payload.
    if (auto* target = findTargetFrom<StepDataDroppableComponent> (under); target != nullptr && target != dynamic_cast<StepDataDroppableComponent*> (&source))
        target->acceptDrop (payload);

    return false;
}

juce::String dropFeedbackAt (juce::Component& source, const StepDataDragPayload& payload, juce::Point<int> screenPosition, const juce::String& itemKind)
{
    auto* target = findTargetFrom<StepDataDroppableComponent> (componentAtScreenPosition (source, screenPosition));
    // The source is not excluded here, so its own queryDrop answers while the mouse is still over
    // it.
    const auto dropKind = target != nullptr ? target->queryDrop (payload) : StepDataDroppableComponent::neutralDrop;
    return dropFeedbackText (dropKind, payload.items, itemKind);
}

} // namespace chord_velvane::ui::simple
