/*
 * Passes the change notices of a pane's two filters on to the pane's own listeners. A root change
 * and a note-count change stay separate calls, so a listener can react to just one of them.
 */
#include "recommend/RootPolyStateManager.h"

namespace chord_velvane
{

RootPolyStateManager::RootPolyStateManager()
{
    rootStateManager.addListener (this);
    polyStateManager.addListener (this);
}

RootPolyStateManager::~RootPolyStateManager()
{
    polyStateManager.removeListener (this);
    rootStateManager.removeListener (this);
}

void RootPolyStateManager::rootStateChanged()
{
    listeners.call ([] (Listener& l)
                    { l.rootFilterChanged(); });
}

void RootPolyStateManager::polyStateChanged()
{
    listeners.call ([] (Listener& l)
                    { l.noteCountFilterChanged(); });
}

} // namespace chord_velvane
