/*
 * Checks that transposing a chordset is all or nothing: one note that would leave 0 to 127 stops
 * the move for every chord. The steps build on each other, as each shift starts from the notes the
 * last successful one left.
 */
#include "keys/ChordsetShift.h"
#include "model/ChordsetData.h"

#include <gtest/gtest.h>

namespace chord_velvane
{
namespace
{

    // Counts notifications, to show that a slot without notes is not touched.
    struct ChangeCounter : BaseStepData::Listener
    {
        void stepDataChanged (BaseStepData&) override { ++changes; }
        int changes = 0;
    };

    TEST (ChordsetShift, MovesEveryChordOrNothing)
    {
        auto undoManager = std::make_shared<juce::UndoManager>();
        ChordsetData chordset (undoManager);
        chordset.getChord (0)->addOrUpdateNote (60, 90, 2);
        chordset.getChord (0)->addOrUpdateNote (64, 80, 3);
        chordset.getChord (12)->setNotes ({ 100, 115 });

        ChangeCounter emptySlot;
        chordset.getChord (5)->addListener (&emptySlot);

        EXPECT_TRUE (shiftChordset (chordset, 12));
        EXPECT_EQ (chordset.getChord (0)->getNoteNumbers(), (juce::Array<int> { 72, 76 }));
        EXPECT_EQ (chordset.getChord (0)->getNotes()[0]->getVelocity(), 90);
        EXPECT_EQ (chordset.getChord (0)->getNotes()[1]->getGateLength(), 3);
        EXPECT_EQ (chordset.getChord (12)->getNoteNumbers(), (juce::Array<int> { 112, 127 }));
        EXPECT_EQ (emptySlot.changes, 0);

        // 127 + 1 would leave the range: refused as a whole.
        EXPECT_FALSE (shiftChordset (chordset, 1));
        // Slot 0 alone could move, but 127 + 12 = 139 could not.
        EXPECT_FALSE (shiftChordset (chordset, 12));
        EXPECT_EQ (chordset.getChord (0)->getNoteNumbers(), (juce::Array<int> { 72, 76 }));

        // The lowest note lands exactly on 0, so one step further down is refused.
        EXPECT_TRUE (shiftChordset (chordset, -72));
        EXPECT_EQ (chordset.getChord (0)->getNoteNumbers(), (juce::Array<int> { 0, 4 }));
        EXPECT_FALSE (shiftChordset (chordset, -1));
        EXPECT_FALSE (shiftChordset (chordset, 0));

        ChordsetData empty (nullptr);
        EXPECT_FALSE (shiftChordset (empty, 12));

        // The counter is destroyed before the chordset, so it must be unregistered first.
        chordset.getChord (5)->removeListener (&emptySlot);
    }

} // namespace
} // namespace chord_velvane
