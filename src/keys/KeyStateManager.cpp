#include "keys/KeyStateManager.h"

namespace chord_velvane
{

namespace
{
    const char* const keyNames[KeyStateManager::numKeys] = { "C", "C#", "D", "D#", "E", "F",
                                                             "F#", "G", "G#", "A", "A#", "B" };
}

juce::String KeyStateManager::getKeyName (int index) const
{
    if (!juce::isPositiveAndBelow (index, numKeys))
        return {};

    return keyNames[index];
}

void KeyStateManager::setKey (int index)
{
    if (index == selectedIndex || !juce::isPositiveAndBelow (index, numKeys))
        return;

    selectedIndex = index;
    listeners.call ([] (Listener& l)
                    { l.keyChanged(); });
}

void KeyStateManager::addListener (Listener* listener)
{
    listeners.add (listener);
}

void KeyStateManager::removeListener (Listener* listener)
{
    listeners.remove (listener);
}

} // namespace chord_velvane
