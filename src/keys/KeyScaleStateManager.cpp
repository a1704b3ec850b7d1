/*
 * Combines the selected key and scale to test whether notes fit.
 */
#include "keys/KeyScaleStateManager.h"

namespace chord_velvane
{

bool KeyScaleStateManager::isPitchInKeyScale (int noteNumber) const
{
    // The second modulo handles notes below the key, where % is negative: key 9 and note 4 give
    // -5, then 7.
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

} // namespace chord_velvane
