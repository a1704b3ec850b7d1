/*
 * Holds the key names and guards the selected key index, telling listeners when it changes.
 */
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
    // This check keeps selectedIndex within 0..11, so getKey can return it unchecked as a semitone
    // offset.
    if (juce::isPositiveAndBelow (index, numKeys))
        changeAndNotify (selectedIndex, index, [] (Listener& l)
                         { l.keyChanged(); });
}

} // namespace chord_velvane
