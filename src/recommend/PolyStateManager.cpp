/*
 * Flips a note-count flag and announces it; a rejected index stays silent.
 */
#include "recommend/PolyStateManager.h"

namespace chord_velvane
{

void PolyStateManager::toggle (int index)
{
    if (flags.toggle (index))
        listeners.call ([] (Listener& l)
                        { l.polyStateChanged(); });
}

} // namespace chord_velvane
