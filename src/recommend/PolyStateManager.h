#pragma once

#include "common/ListenerArray.h"
#include "recommend/FilterFlags.h"

namespace chord_velvane
{

/** The note-count filter of a recommendation pane: flags for chords of 3, 4, 5 and 6 notes
    (indices 0..3), all on at first. */
class PolyStateManager
{
public:
    static constexpr int numNoteCounts = 4;
    static constexpr int fewestNotes = 3;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void polyStateChanged() {}
    };

    /** False for an index outside 0..3. */
    bool isOn (int index) const noexcept { return flags.isOn (index); }

    /** Whether chords with this many notes pass; false for counts outside 3..6. */
    bool isNoteCountOn (int noteCount) const noexcept { return flags.isOn (noteCount - fewestNotes); }

    /** Applies the filter toggle rule and tells the listeners, even when nothing changed; an
        index outside 0..3 is ignored. */
    void toggle (int index);

    bool allEqual (bool value) const noexcept { return flags.allEqual (value); }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    FilterFlags<numNoteCounts> flags;
    ListenerArray<Listener, juce::CriticalSection> listeners;
};

} // namespace chord_velvane
