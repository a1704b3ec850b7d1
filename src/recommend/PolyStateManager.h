#pragma once

#include "recommend/FilterStateManager.h"

namespace chord_velvane
{

/** The note-count filter of a recommendation pane: flags for chords of 3, 4, 5 and 6 notes
    (indices 0..3), all on at first. */
class PolyStateManager : public FilterStateManager<PolyStateManager, 4>
{
public:
    static constexpr int numNoteCounts = numFlags;
    static constexpr int fewestNotes = 3;

    struct Listener : ListenerInterface
    {
        virtual void polyStateChanged() {}
    };

    static void announceChange (Listener& l) { l.polyStateChanged(); }

    /** Whether chords with this many notes pass; false for counts outside 3..6. */
    bool isNoteCountOn (int noteCount) const noexcept { return isOn (noteCount - fewestNotes); }
};

} // namespace chord_velvane
