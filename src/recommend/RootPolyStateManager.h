/*
 * Joins the two filters of a pane behind one object, so that a listener registers once and still
 * learns which filter changed. The filters are owned by value and handed out by reference; a
 * change made through such a reference comes back here as a private callback and goes on to the
 * listeners.
 */
#pragma once

#include "recommend/PolyStateManager.h"
#include "recommend/RootStateManager.h"

namespace chord_velvane
{

/** The root and note-count filters of one recommendation pane, relaying the changes of both. */
class RootPolyStateManager : public Observable<RootPolyStateManager>
    , private RootStateManager::Listener
    , private PolyStateManager::Listener
{
public:
    struct Listener : ListenerInterface
    {
        virtual void rootFilterChanged() {}
        virtual void noteCountFilterChanged() {}
    };

    RootStateManager& getRootStateManager() noexcept { return rootStateManager; }
    const RootStateManager& getRootStateManager() const noexcept { return rootStateManager; }
    PolyStateManager& getPolyStateManager() noexcept { return polyStateManager; }
    const PolyStateManager& getPolyStateManager() const noexcept { return polyStateManager; }

private:
    void rootStateChanged() override
    {
        notify ([] (Listener& l)
                { l.rootFilterChanged(); });
    }
    void polyStateChanged() override
    {
        notify ([] (Listener& l)
                { l.noteCountFilterChanged(); });
    }

    // Members are built in this order and destroyed in reverse, so the registrations below are
    // handed filters that already exist, and they are gone before either filter is destroyed.
    RootStateManager rootStateManager;
    PolyStateManager polyStateManager;
    ListenerRegistration<RootStateManager> rootRegistration { rootStateManager, this };
    ListenerRegistration<PolyStateManager> polyRegistration { polyStateManager, this };
};

} // namespace chord_velvane
