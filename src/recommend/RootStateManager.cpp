/*
 * Flips one pitch class of the root filter and tells the listeners only when the flags report
 * success.
 */
#include "recommend/RootStateManager.h"

namespace chord_velvane
{

void RootStateManager::toggle (int pitchClass)
{
    if (flags.toggle (pitchClass))
        listeners.call ([] (Listener& l)
                        { l.rootStateChanged(); });
}

} // namespace chord_velvane
