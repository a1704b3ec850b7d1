#include "keys/KeyScaleStateManager.h"

namespace chord_velvane
{

KeyScaleStateManager::KeyScaleStateManager()
{
    keyStateManager.addListener (this);
    scaleStateManager.addListener (this);
}

KeyScaleStateManager::~KeyScaleStateManager()
{
    scaleStateManager.removeListener (this);
    keyStateManager.removeListener (this);
}

bool KeyScaleStateManager::isPitchInKeyScale (int noteNumber) const
{
    const auto offsetAboveKey = ((noteNumber - keyStateManager.getKey()) % 12 + 12) % 12;
    return scaleStateManager.isInScale (offsetAboveKey);
}

bool KeyScaleStateManager::areAllNotesInKeyScale (const juce::Array<int>& noteNumbers) const
{
    for (auto noteNumber : noteNumbers)
        if (!isPitchInKeyScale (noteNumber))
            return false;

    return true;
}

void KeyScaleStateManager::addListener (Listener* listener)
{
    listeners.add (listener);
}

void KeyScaleStateManager::removeListener (Listener* listener)
{
    listeners.remove (listener);
}

void KeyScaleStateManager::keyChanged()
{
    listeners.call ([] (Listener& l)
                    { l.keyChanged(); });
}

void KeyScaleStateManager::scaleChanged()
{
    listeners.call ([] (Listener& l)
                    { l.scaleChanged(); });
}

} // namespace chord_velvane
