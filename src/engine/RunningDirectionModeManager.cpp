/*
 * Changes the direction settings and tells listeners after the new value is stored, so a listener
 * that reads them back sees the change.
 */
#include "engine/RunningDirectionModeManager.h"

namespace chord_velvane
{

const RunningDirectionModeManager::StepOrder& RunningDirectionModeManager::getOrder (int directionValue) noexcept
{
    // An out-of-range value is clamped here, so 7 selects order 3, whereas setDirection ignores
    // it.
    return orders[(std::size_t) juce::jlimit (0, numDirections - 1, directionValue)];
}

void RunningDirectionModeManager::setDirection (int newDirection)
{
    if (newDirection < 0 || newDirection >= numDirections || newDirection == direction.load())
        return;

    direction = newDirection;
    notifyListeners();
}

void RunningDirectionModeManager::toggleReverse()
{
    // Load and store are separate steps, which relies on one writing thread.
    reverse = !reverse.load();
    notifyListeners();
}

void RunningDirectionModeManager::toggleSwitchBack()
{
    switchBack = !switchBack.load();
    notifyListeners();
}

void RunningDirectionModeManager::notifyListeners()
{
    notify ([] (Listener& l)
            { l.runningDirectionChanged(); });
}

} // namespace chord_velvane
