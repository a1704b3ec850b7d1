#pragma once

#include "engine/ScheduledNote.h"
#include "engine/SoundingNote.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <vector>

namespace chord_velvane
{

/** A list whose storage is reserved once, at construction: adding never allocates, and an add
    beyond the capacity is refused. Removing keeps the order of the rest and frees nothing. */
template <typename Element>
class BoundedList
{
public:
    explicit BoundedList (int capacityToReserve)
        : capacity (capacityToReserve)
    {
        elements.reserve ((size_t) capacity);
    }

    /** False (and nothing added) when the list is full. */
    bool add (const Element& element) noexcept
    {
        if (isFull())
            return false;

        elements.push_back (element);
        return true;
    }

    void remove (int index) noexcept { elements.erase (elements.begin() + index); }
    void clearQuick() noexcept { elements.clear(); }

    int size() const noexcept { return (int) elements.size(); }
    bool isEmpty() const noexcept { return elements.empty(); }
    bool isFull() const noexcept { return size() >= capacity; }
    int getCapacity() const noexcept { return capacity; }

    Element& getReference (int index) noexcept { return elements[(size_t) index]; }
    const Element& getReference (int index) const noexcept { return elements[(size_t) index]; }

    auto begin() noexcept { return elements.begin(); }
    auto end() noexcept { return elements.end(); }
    auto begin() const noexcept { return elements.begin(); }
    auto end() const noexcept { return elements.end(); }

private:
    int capacity;
    std::vector<Element> elements;
};

/** The notes waiting to start and the notes sounding. The audio thread owns them: the message
    thread's requests reach them through the bridge's command queue, so no lock is ever shared.
    Nothing here allocates after construction: the arrays never grow past the storage reserved
    here, and a note that would need more is refused and counted instead. */
struct NoteArrays
{
    /** Notes that may wait, or sound, at once. */
    static constexpr int noteLimit = 1024;

    /** An upper bound on the note-ons and note-offs one block adds to its MidiBuffer, and the
        bytes the buffer needs for them (a MidiBuffer stores a 32-bit position, a 16-bit size and
        the three message bytes per event). Reserving them up front keeps MidiBuffer::addEvent
        from reallocating on the audio thread; a block that would need more refuses the notes
        that do not fit (counted). */
    static constexpr int maxNoteEventsPerBlock = 4 * noteLimit;
    static constexpr int midiBytesPerBlock = maxNoteEventsPerBlock * (int) (sizeof (juce::int32) + sizeof (juce::uint16) + 3);

    BoundedList<ScheduledNote> scheduled { noteLimit };
    BoundedList<SoundingNote> sounding { noteLimit };

    /** Notes refused because there was no room for them; they never sounded. */
    std::atomic<int> refusedNotes { 0 };

    void refuse (int numNotes) noexcept { refusedNotes.fetch_add (numNotes, std::memory_order_relaxed); }
};

} // namespace chord_velvane
