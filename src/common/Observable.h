#pragma once

#include "common/ListenerArray.h"

#include <juce_core/juce_core.h>

namespace chord_velvane
{

/** The root of every nested `Listener` interface of a manager, so that one list type can hold
    the listeners of any manager. */
class ListenerInterface
{
public:
    virtual ~ListenerInterface() = default;
};

/** What every watched manager offers: `addListener` and `removeListener` for its own nested
    `Listener` interface (which derives from ListenerInterface), and, to the manager itself,
    `notify` and `changeAndNotify`.

    Listeners are called from the most recently added to the first; the list is guarded by a
    critical section (ListenerArray has the details). Use it as a base that names the manager
    itself: `class KeyStateManager : public Observable<KeyStateManager>`. */
template <typename Manager>
class Observable
{
public:
    // The listener type is looked up only where these are called, once the manager (and so its
    // nested Listener) is complete.
    template <typename M = Manager>
    void addListener (typename M::Listener* listener)
    {
        listeners.add (listener);
    }

    template <typename M = Manager>
    void removeListener (typename M::Listener* listener)
    {
        listeners.remove (listener);
    }

protected:
    Observable() = default;
    ~Observable() = default;

    /** Calls the callback with each listener, as the manager's own Listener type. */
    template <typename Callback>
    void notify (Callback&& callback)
    {
        listeners.call ([&callback] (ListenerInterface& listener)
                        { callback (static_cast<typename Manager::Listener&> (listener)); });
    }

    /** Stores the new value and notifies, unless the field already holds it. Returns whether it
        changed. Works for plain and atomic fields alike. */
    template <typename Field, typename Value, typename Callback>
    bool changeAndNotify (Field& field, const Value& newValue, Callback&& callback)
    {
        if (field == newValue)
            return false;

        field = newValue;
        notify (std::forward<Callback> (callback));
        return true;
    }

private:
    ListenerArray<ListenerInterface, juce::CriticalSection> listeners;

    JUCE_DECLARE_NON_COPYABLE (Observable)
};

/** Keeps a listener registered with a manager for as long as it lives: declare it after the
    manager, and it unregisters before the manager goes. */
template <typename Manager>
class ListenerRegistration
{
public:
    ListenerRegistration (Manager& managerToWatch, typename Manager::Listener* listenerToRegister)
        : manager (managerToWatch)
        , listener (listenerToRegister)
    {
        manager.addListener (listener);
    }

    ~ListenerRegistration() { manager.removeListener (listener); }

private:
    Manager& manager;
    typename Manager::Listener* listener;

    JUCE_DECLARE_NON_COPYABLE (ListenerRegistration)
};

} // namespace chord_velvane
