#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>

namespace chord_velvane
{

/** A fixed-size queue between one writing thread and one reading thread, without locks or
    allocation: the audio thread's way to hear from the message thread and to tell it things.
    A write that does not fit is refused whole, and counted. */
template <typename Element, int capacity>
class LockFreeQueue
{
public:
    /** Writes all of the elements or, when they do not all fit, none. */
    bool push (const Element* elements, int count) noexcept
    {
        if (fifo.getFreeSpace() < count)
        {
            refused.fetch_add (count, std::memory_order_relaxed);
            return false;
        }

        const auto scope = fifo.write (count);
        scope.forEach ([&, i = 0] (int index) mutable
                       { storage[(size_t) index] = elements[i++]; });
        return true;
    }

    bool push (const Element& element) noexcept { return push (&element, 1); }

    /** Hands every element written so far to the callback, in order. */
    template <typename Callback>
    void popAll (Callback&& callback)
    {
        const auto scope = fifo.read (fifo.getNumReady());
        scope.forEach ([&] (int index)
                       { callback (storage[(size_t) index]); });
    }

    bool isEmpty() const noexcept { return fifo.getNumReady() == 0; }
    int getRefusedCount() const noexcept { return refused.load (std::memory_order_relaxed); }

private:
    juce::AbstractFifo fifo { capacity + 1 }; // an AbstractFifo holds one element less than its size
    std::array<Element, (size_t) capacity + 1> storage {};
    std::atomic<int> refused { 0 };
};

} // namespace chord_velvane
