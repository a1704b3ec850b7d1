#include "recommend/ChordRecommendModeManager.h"

namespace chord_velvane
{

void ChordRecommendModeManager::setMode (int newMode)
{
    if (newMode == mode.load())
        return;

    mode.store (newMode);
    listeners.call ([newMode] (Listener& l)
                    { l.recommendModeChanged (newMode); });
}

} // namespace chord_velvane
