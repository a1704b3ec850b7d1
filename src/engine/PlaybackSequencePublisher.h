#pragma once

#include "engine/PlaybackSequenceSnapshot.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstddef>
#include <atomic>

namespace chord_velvane
{

/** Hands the working sequence from the message thread to the audio thread without locks or
    allocation: a triple buffer. The message thread publishes a complete snapshot whenever the
    sequence changes; the audio thread picks up the most recent complete one and keeps reading
    it, undisturbed, until it asks again. One publisher thread and one reader thread. */
class PlaybackSequencePublisher
{
public:
    PlaybackSequencePublisher() = default;

    /** Message thread: makes a copy of the snapshot the one the audio thread reads next. */
    void publish (const PlaybackSequenceSnapshot&) noexcept;

    /** Audio thread: the most recently published snapshot (an empty one-page sequence before
        the first publish). The reference stays valid and unchanged until the next call. */
    const PlaybackSequenceSnapshot& acquireLatest() noexcept;

private:
    static constexpr int indexMask = 3;
    static constexpr int freshFlag = 4;

    std::array<PlaybackSequenceSnapshot, 3> buffers {};
    int writeIndex = 0; // message thread only
    int readIndex = 1; // audio thread only
    std::atomic<int> exchangeSlot { 2 }; // the middle buffer's index, plus freshFlag when unread

    JUCE_DECLARE_NON_COPYABLE (PlaybackSequencePublisher)
};

} // namespace chord_velvane
