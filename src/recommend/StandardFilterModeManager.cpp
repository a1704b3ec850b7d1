/*
 * Changes the filter mode and passes the manager itself along, so a listener can tell which
 * manager changed.
 */
#include "recommend/StandardFilterModeManager.h"

namespace chord_velvane
{

void StandardFilterModeManager::setMode (int newMode)
{
    changeAndNotify (mode, newMode, [this] (Listener& l)
                     { l.filterModeChanged (*this); });
}

} // namespace chord_velvane
