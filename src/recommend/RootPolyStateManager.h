#pragma once

#include "recommend/PolyStateManager.h"
#include "recommend/RootStateManager.h"

namespace chord_velvane
{

/** The root and note-count filters of one recommendation pane, relaying the changes of both. */
class RootPolyStateManager : private RootStateManager::Listener
    , private PolyStateManager::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void rootFilterChanged() {}
        virtual void noteCountFilterChanged() {}
    };

    RootPolyStateManager();
    ~RootPolyStateManager() override;

    RootStateManager& getRootStateManager() noexcept { return rootStateManager; }
    const RootStateManager& getRootStateManager() const noexcept { return rootStateManager; }
    PolyStateManager& getPolyStateManager() noexcept { return polyStateManager; }
    const PolyStateManager& getPolyStateManager() const noexcept { return polyStateManager; }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    void rootStateChanged() override;
    void polyStateChanged() override;

    RootStateManager rootStateManager;
    PolyStateManager polyStateManager;
    ListenerArray<Listener, juce::CriticalSection> listeners;

    JUCE_DECLARE_NON_COPYABLE (RootPolyStateManager)
};

} // namespace chord_velvane
