#pragma once

#include <juce_core/juce_core.h>

namespace chord_velvane
{

/** A list of non-owning listener pointers, called from the most recently added to the first.
    A listener removed during a call is not called afterwards; one added during a call waits for
    the next call. With a real lock type, adding, removing and calling happen under the lock.
    Calling copies the list, so it belongs on the message thread, never the audio thread. */
template <typename ListenerType, typename LockType = juce::DummyCriticalSection>
class ListenerArray
{
public:
    /** Null or already registered listeners are ignored. */
    void add (ListenerType* listener)
    {
        const typename LockType::ScopedLockType sl (lock);

        if (listener != nullptr)
            listeners.addIfNotAlreadyThere (listener);
    }

    void remove (ListenerType* listener)
    {
        const typename LockType::ScopedLockType sl (lock);
        listeners.removeFirstMatchingValue (listener);
    }

    bool contains (ListenerType* listener) const
    {
        const typename LockType::ScopedLockType sl (lock);
        return listeners.contains (listener);
    }

    int size() const
    {
        const typename LockType::ScopedLockType sl (lock);
        return listeners.size();
    }

    template <typename Callback>
    void call (Callback&& callback)
    {
        const typename LockType::ScopedLockType sl (lock);

        if (listeners.isEmpty())
            return;

        const auto snapshot = listeners;

        for (int i = snapshot.size(); --i >= 0;)
            if (auto* listener = snapshot.getUnchecked (i); listeners.contains (listener))
                callback (*listener);
    }

private:
    LockType lock;
    juce::Array<ListenerType*> listeners;
};

} // namespace chord_velvane
