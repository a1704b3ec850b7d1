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

/** The two note arrays shared by the message thread and the audio thread, and the one short
    lock that guards every access to them. Under the lock nothing allocates and no other code
    is called: the arrays never grow past the storage reserved here, and a note that would need
    more is refused and counted instead. */
struct NoteArrays
{
    /** Notes that may wait, or sound, at once. */
    static constexpr int noteLimit = 1024;

    /** The most notes one block can start (sequencer steps and scheduled notes together). */
    static constexpr int maxNewSoundingNotesPerBlock = noteLimit;

    /** The audio thread checks a block's new notes against the limit before the message
        thread may add note-offs of its own, so the sounding notes keep room for one block's
        new notes beyond the limit. */
    static constexpr int soundingCapacity = noteLimit + maxNewSoundingNotesPerBlock;

    /** An upper bound on the note-ons and note-offs one block adds to its MidiBuffer (a step's
        notes, the scheduled notes that start, every sounding note ending in phase 9 or after a
        stop), and the bytes the buffer needs for them (a MidiBuffer stores a 32-bit position, a
        16-bit size and the three message bytes per event). Reserving them before the lock is
        taken keeps MidiBuffer::addEvent from reallocating under it. */
    static constexpr int maxNoteEventsPerBlock = 6 + noteLimit + 2 * soundingCapacity;
    static constexpr int midiBytesPerBlock = maxNoteEventsPerBlock * (int) (sizeof (juce::int32) + sizeof (juce::uint16) + 3);

    BoundedList<ScheduledNote> scheduled { noteLimit };
    BoundedList<SoundingNote> sounding { soundingCapacity };
    juce::SpinLock lock;

    /** Notes refused because there was no room for them; they never sounded. */
    std::atomic<int> refusedNotes { 0 };

    bool hasRoomToSound (int newNotesThisBlock) const noexcept { return sounding.size() + newNotesThisBlock < noteLimit; }
    void refuse (int numNotes) noexcept { refusedNotes.fetch_add (numNotes, std::memory_order_relaxed); }
};

/** The notes started during one block, before they join the sounding notes. */
using NewSoundingNotes = BoundedList<SoundingNote>;

} // namespace chord_velvane
