/*
 * Passes snapshots through three buffers by swapping indices, so writer and reader never hold the
 * same one.
 */
#include "engine/PlaybackSequencePublisher.h"

namespace chord_velvane
{

void PlaybackSequencePublisher::publish (const PlaybackSequenceSnapshot& snapshot) noexcept
{
    buffers[(std::size_t) writeIndex] = snapshot;
    // With writeIndex 0 and 2 in the slot, this stores 4 (index 0, fresh) and takes buffer 2 for
    // the next write.
    writeIndex = exchangeSlot.exchange (writeIndex | freshFlag, std::memory_order_acq_rel) & indexMask;
}

const PlaybackSequenceSnapshot& PlaybackSequencePublisher::acquireLatest() noexcept
{
    // Without a fresh flag the slot holds an older buffer, so the reader keeps its own.
    if ((exchangeSlot.load (std::memory_order_acquire) & freshFlag) != 0)
        readIndex = exchangeSlot.exchange (readIndex, std::memory_order_acq_rel) & indexMask;

    return buffers[(std::size_t) readIndex];
}

} // namespace chord_velvane
