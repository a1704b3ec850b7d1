#include "plugin/BoundedMessageManagerLock.h"

#include <thread>

namespace chord_velvane
{

BoundedMessageManagerLock::BoundedMessageManagerLock (int timeoutMilliseconds)
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    if (messageManager == nullptr)
        return;

    if (messageManager->currentThreadHasLockedMessageManager())
    {
        locked = true;
        return;
    }

    // tryEnter waits until the message thread lets this thread in, or until someone aborts the
    // wait: a watchdog does that when the time is up.
    juce::WaitableEvent finishedWaiting;
    std::thread watchdog ([this, &finishedWaiting, timeoutMilliseconds]
                          {
        if (!finishedWaiting.wait ((double) timeoutMilliseconds))
            lock.abort(); });

    lockedHere = lock.tryEnter();
    locked = lockedHere;
    finishedWaiting.signal();
    watchdog.join();
}

BoundedMessageManagerLock::~BoundedMessageManagerLock()
{
    if (lockedHere)
        lock.exit();
}

} // namespace chord_velvane
