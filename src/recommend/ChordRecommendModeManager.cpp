/*
 * Passes a mode change to changeAndNotify, with a callback that hands each listener the new value.
 */
#include "recommend/ChordRecommendModeManager.h"

namespace chord_velvane
{

void ChordRecommendModeManager::setMode (int newMode)
{
    changeAndNotify (mode, newMode, [newMode] (Listener& l)
                     { l.recommendModeChanged (newMode); });
}

} // namespace chord_velvane
