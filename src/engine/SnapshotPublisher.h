#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <cstddef>

namespace chord_velvane
{

/** Hands a plain value from the message thread to the audio thread without locks or
    allocation: a triple buffer. The message thread publishes a complete snapshot whenever its
    source changes; the audio thread picks up the most recent complete one and keeps reading it,
    undisturbed, until it asks again. One publisher thread and one reader thread. */
template <typename Snapshot>
class SnapshotPublisher
{
public:
    SnapshotPublisher() = default;

    /** Message thread: makes a copy of the snapshot the one the audio thread reads next. */
    void publish (const Snapshot& snapshot) noexcept
    {
        buffers[(std::size_t) writeIndex] = snapshot;
        writeIndex = exchangeSlot.exchange (writeIndex | freshFlag, std::memory_order_acq_rel) & indexMask;
    }

    /** Audio thread: the most recently published snapshot (a default-constructed one before the
        first publish). The reference stays valid and unchanged until the next call. */
    const Snapshot& acquireLatest() noexcept
    {
        if ((exchangeSlot.load (std::memory_order_acquire) & freshFlag) != 0)
            readIndex = exchangeSlot.exchange (readIndex, std::memory_order_acq_rel) & indexMask;

        return buffers[(std::size_t) readIndex];
    }

private:
    static constexpr int indexMask = 3;
    static constexpr int freshFlag = 4;

    std::array<Snapshot, 3> buffers {};
    int writeIndex = 0; // message thread only
    int readIndex = 1; // audio thread only
    std::atomic<int> exchangeSlot { 2 }; // the middle buffer's index, plus freshFlag when unread

    JUCE_DECLARE_NON_COPYABLE (SnapshotPublisher)
};

} // namespace chord_velvane
