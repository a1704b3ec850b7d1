#pragma once

#include <atomic>
#include <cstdint>

namespace chord_velvane
{

/** Counts the audio blocks the processor runs, so the message thread can tell whether audio
    flows at all: a Standalone app without an audio device never runs one. The audio thread
    only increments a lock-free counter. */
class AudioActivity
{
public:
    void blockProcessed() noexcept { blocks.fetch_add (1, std::memory_order_relaxed); }
    std::uint64_t getBlockCount() const noexcept { return blocks.load (std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> blocks { 0 };
};

} // namespace chord_velvane
