#pragma once

#include <juce_events/juce_events.h>

namespace chord_velvane
{

/** The message manager's lock, waited for at most a while. On the message thread it is held at
    once. Elsewhere a thread that waits for it without bound deadlocks when the message thread
    is itself waiting for that thread, as a host's UI thread may be while a worker of its asks for
    the state: this one gives up after the timeout instead, and says so. */
class BoundedMessageManagerLock
{
public:
    explicit BoundedMessageManagerLock (int timeoutMilliseconds);
    ~BoundedMessageManagerLock();

    bool isLocked() const noexcept { return locked; }

private:
    juce::MessageManager::Lock lock;
    bool locked = false;
    bool lockedHere = false;

    JUCE_DECLARE_NON_COPYABLE (BoundedMessageManagerLock)
};

} // namespace chord_velvane
