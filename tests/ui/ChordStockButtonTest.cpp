/*
 * Drives a row of chord buttons with simulated mouse events and checks the effect on the chord
 * slots, the slot selection, the notes waiting in the MIDI bridge and the undo history. The
 * fixture puts the row and a grid of step buttons on one panel, so a drag can end on another slot
 * or on a step. Its constructor gives the slots different chords, and the tests tell from a slot's
 * first note which chord has ended up there. Selection and undo state carry on from one simulated
 * click to the next within a test, so the order of the clicks matters.
 */
#include "PanelFixture.h"
#include "support/BridgeBlocks.h"

#include "ui/chordstock/ChordStockButtonArea.h"
#include "ui/sequence/StepButtonArea.h"

namespace chord_velvane::test
{
namespace
{
    using juce::ModifierKeys;
    using ui::simple::ChordStockButtonArea;
    using ui::simple::StepButtonArea;

    // JUCE maps this to Ctrl on Windows and Linux and to Cmd on macOS.
    constexpr auto ctrl = ModifierKeys::commandModifier;
    constexpr auto shift = ModifierKeys::shiftModifier;

    class ChordStockButtons : public PanelFixture
    {
    protected:
        // Slot k gets the major triad on 48 + k, so slot 3 holds 51, 55 and 58, and a moved chord
        // can be recognised by its first note.
        ChordStockButtons()
        {
            for (int k = 0; k < 13; ++k)
                slot (k)->setNotes ({ 48 + k, 52 + k, 55 + k });

            // Filling the slots must not count as something to undo, or the check that a drop
            // without effect leaves nothing to undo would fail.
            undo().clearUndoHistory();
        }

        ui::simple::ChordStockButton& button (int k) { return stock.getButton (k); }

        juce::Array<int> selected() { return graph().chordsetDataFocusManager.getSelectedSlots(); }

        // An empty slot gives 0 here, since juce::Array returns a default value for an index out
        // of range.
        int firstNote (int k) { return slot (k)->getNoteNumbers()[0]; }

        // Both areas are created before the constructor body runs, so the buttons already exist
        // while the slots are being filled.
        ChordStockButtonArea& stock = place (std::make_unique<ChordStockButtonArea> (stockContext()), { 9, 616, 1006, 60 });
        StepButtonArea& steps = place (std::make_unique<StepButtonArea> (sequenceContext()), { 748, 300, 252, 252 });
    };

    TEST_F (ChordStockButtons, ModifierClicksSelectSlots)
    {
        struct Click
        {
            int slot;
            int mods;
            juce::Array<int> expected;
        };

        // Each row starts from the selection and anchor the row before it left. Ctrl on 4 removes
        // that slot and makes it the anchor, so Ctrl+Shift on 1 removes 1 to 4 from { 2, 3, 5, 7 }
        // and leaves { 5, 7 }. The anchor is still 4 afterwards, which is why Shift on 9 selects 4
        // to 9.
        const Click clicks[] = {
            { 2, 0, { 2 } },
            { 2, ctrl, { 2 } }, // the only selected slot stays selected
            { 5, shift, { 2, 3, 4, 5 } },
            { 7, ctrl, { 2, 3, 4, 5, 7 } },
            { 4, ctrl, { 2, 3, 5, 7 } }, // removes, and the next range removes too
            { 1, ctrl | shift, { 5, 7 } },
            { 9, shift, { 4, 5, 6, 7, 8, 9 } }, // Shift alone selects exactly the range from the anchor
            { 6, 0, { 4, 5, 6, 7, 8, 9 } }, // a press on a selected slot keeps the selection for a drag...
        };

        for (const auto& c : clicks)
        {
            // The selection is read between press and release, because a plain click on a selected
            // slot only changes it on release.
            Mouse::press (button (c.slot), ModifierKeys (c.mods));
            EXPECT_EQ (selected(), c.expected) << "after pressing slot " << c.slot << " with modifiers " << c.mods;
            button (c.slot).mouseUp (Mouse::event (button (c.slot), { 35.0f, 30.0f }, Mouse::left (ModifierKeys (c.mods))));
        }

        EXPECT_EQ (selected(), juce::Array<int> ({ 6 })) << "...and its release without a drag selects it alone";
    }

    TEST_F (ChordStockButtons, PressPlaysTheChordUntilRelease)
    {
        auto& notes = graph().midiMessageBridge.getNoteArrays();
        Mouse::press (button (3));
        // The press only leaves a request for the audio side; the notes appear in the arrays once
        // a block start has taken it.
        takeBridgeRequests (graph().midiMessageBridge);

        ASSERT_EQ (notes.scheduled.size(), 3);
        for (const auto& n : notes.scheduled)
        {
            EXPECT_EQ (n.source, &button (3));
            EXPECT_EQ (n.kind, chordTriggerKind);
            EXPECT_EQ (n.velocity, 100);
            // The length is negative and so no duration: how long the button will be held is not
            // known at the press.
            EXPECT_LT (n.length, 0.0);
        }
        EXPECT_EQ (notes.scheduled.getReference (0).noteNumber, 51);
        EXPECT_EQ (undo().getCurrentTransactionName(), "ChordStockButton: Note On");

        button (3).mouseUp (Mouse::event (button (3), { 35.0f, 30.0f }, Mouse::left()));
        // The release opens a new transaction, so later edits are not grouped under the name of
        // the press.
        EXPECT_EQ (undo().getCurrentTransactionName(), "Empty Transaction");
    }

    TEST_F (ChordStockButtons, DraggingSelectedSlotsMovesThemAsOneUndoStep)
    {
        Mouse::click (button (3));
        Mouse::click (button (4), ctrl);

        // Grabbing slot 3 and dropping on slot 4 shifts the selection by one: 51 goes from 3 to 4
        // and 52 from 4 to 5. Slot 4 is both source and target, so its own chord must not be lost
        // when 51 arrives.
        Mouse::drag (button (3), button (4), [&]
                     { EXPECT_EQ (button (3).getLastTipText(), "Move: ChordDatas"); });

        EXPECT_TRUE (slot (3)->isEmpty());
        EXPECT_EQ (firstNote (4), 51);
        EXPECT_EQ (firstNote (5), 52);
        EXPECT_EQ (selected(), juce::Array<int> ({ 4, 5 }));

        EXPECT_EQ (undo().getUndoDescription(), "ChordStockButton: Dropped Chord");
        // One undo has to restore all three slots, including the 53 that was overwritten in slot
        // 5.
        undo().undo();
        EXPECT_EQ (firstNote (3), 51);
        EXPECT_EQ (firstNote (4), 52);
        EXPECT_EQ (firstNote (5), 53);
    }

    TEST_F (ChordStockButtons, DropsOntoTheFirstDraggedSlotOrBeyondTheLastSlot)
    {
        Mouse::click (button (3));
        Mouse::click (button (4), ctrl);
        Mouse::drag (button (3), button (3), [&]
                     { EXPECT_EQ (button (3).getLastTipText(), "Paste or Move: ChordDatas"); });
        EXPECT_EQ (firstNote (3), 51) << "dropped onto itself: nothing happens";
        EXPECT_FALSE (undo().canUndo());

        Mouse::click (button (4), ctrl); // the release on itself left slot 3 alone selected
        // The shift is nine slots: slot 3 lands on 12, while slot 4 would need slot 13, which does
        // not exist.
        Mouse::drag (button (3), button (12));
        EXPECT_EQ (firstNote (12), 51);
        EXPECT_TRUE (slot (3)->isEmpty());
        EXPECT_EQ (firstNote (4), 52) << "the slot that would land beyond slot 12 stays where it was";
    }

    TEST_F (ChordStockButtons, DraggingOneSlotOntoAStepCopiesItAndNamesTheChord)
    {
        Mouse::click (button (0));
        Mouse::drag (button (0), steps.getButton (5), [&]
                     { EXPECT_EQ (button (0).getLastTipText(), "Paste: " + slot (0)->getName()); });

        EXPECT_EQ (step (0, 5)->getNoteNumbers(), Notes ({ 48, 52, 55 }));
        EXPECT_EQ (firstNote (0), 48) << "a paste leaves the slot";
        // The transaction carries the name of the button that received the drop, not of the one
        // dragged.
        EXPECT_EQ (undo().getUndoDescription(), "StepButton: Dropped Chord");

        slot (1)->clear();
        Mouse::click (button (1));
        Mouse::drag (button (1), steps.getButton (6), [&]
                     { EXPECT_EQ (button (1).getLastTipText(), "Paste: Empty ChordData"); });
    }

    // Note 60 is written as C3, so 48 is C2, and 63 is spelled with a sharp. The text is read
    // straight after each change without running the message loop, so the tooltip must be rebuilt
    // synchronously.
    TEST_F (ChordStockButtons, ChordChangesRebuildTheNoteNameTooltip)
    {
        EXPECT_EQ (button (0).getTooltipText(), "C2 E2 G2");
        slot (0)->setNotes ({ 60, 63 });
        EXPECT_EQ (button (0).getTooltipText(), "C3 D#3");
        slot (0)->clear();
        EXPECT_TRUE (button (0).getTooltipText().isEmpty());
    }
} // namespace
} // namespace chord_velvane::test
