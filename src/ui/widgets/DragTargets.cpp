#include "ui/widgets/DragTargets.h"

namespace chord_velvane::ui::simple
{

juce::Component* componentAtScreenPosition (juce::Component& source, juce::Point<int> screenPosition)
{
    if (source.isOnDesktop() || source.getPeer() != nullptr)
        if (auto* found = juce::Desktop::getInstance().findComponentAt (screenPosition))
            return found;

    auto* top = source.getTopLevelComponent();
    const auto local = top->getLocalPoint (nullptr, screenPosition);
    return top->getComponentAt (local);
}

} // namespace chord_velvane::ui::simple
