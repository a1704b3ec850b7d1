#include "recommend/StandardFilterModeManager.h"

namespace chord_velvane
{

void StandardFilterModeManager::setMode (int newMode)
{
    if (newMode == mode)
        return;

    mode = newMode;
    listeners.call ([this] (Listener& l)
                    { l.filterModeChanged (*this); });
}

} // namespace chord_velvane
