/*
 * Checks how steps and chord slots are copied, pasted, moved and dropped on the working sequence
 * and chordset. Tests put notes in by address, pick sources through a focus manager or the drag
 * payload, run the operation, and then mostly compare the whole grid as address and note strings,
 * so a stray write elsewhere fails too. Steps pasted onto steps keep their distances and run on
 * into later pages; slots, recommendations and anything landing on slots go side by side. Items
 * that would land past the last page or slot are left out.
 */
#include "EditingFixture.h"

#include "model/editing/DropOperations.h"
#include "model/editing/StepClipboard.h"

namespace chord_velvane::test
{
namespace
{

    class ClipboardAndDrops : public EditingFixture
    {
    protected:
        void SetUp() override
        {
            // Tests write to pages up to 7, so the sequence needs its full eight pages. The
            // history is cleared afterwards because the size change can itself be undone and would
            // disturb the checks on undo.
            sequenceFocus.getWorkingSequence()->setPageSize (8);
            undoManager->clearUndoHistory();
        }

        // Selects steps by page and step number on several pages at once. The order and repeats
        // are passed on as given, so a test can check that copying sorts them out.
        void focusSteps (std::initializer_list<std::pair<int, int>> addresses)
        {
            std::vector<std::shared_ptr<StepData>> steps;

            for (auto [page, s] : addresses)
                steps.push_back (step (page, s));

            sequenceFocus.setFocusedSteps (steps);
        }

        // Pastes at the current edit focus inside one named transaction, so a single undo takes
        // back the whole paste.
        void pasteClipboard()
        {
            gesture (TransactionNames::pasteSteps, [&]
                     { stepFocus.pasteOntoFocus (clipboard.getCopies()); });
        }

        /** Page/step addresses of all non-empty steps with their first note. */
        juce::StringArray filledSteps() const
        {
            juce::StringArray filled;

            // Scans page by page, then step by step, so expected lists must be written in that
            // order. A chord shows just its first note: 60, 64, 67 on page 1, step 5 reads
            // "1/5:60".
            for (int page = 0; page < 8; ++page)
                for (int s = 0; s < 16; ++s)
                    if (auto notes = step (page, s)->getNoteNumbers(); !notes.isEmpty())
                        filled.add (juce::String (page) + "/" + juce::String (s) + ":" + juce::String (notes[0]));

            return filled;
        }

        // The same summary for slots 0 to 12, with no page part: "3:60" is slot 3 whose first note
        // is 60.
        juce::StringArray filledSlots() const
        {
            juce::StringArray filled;

            for (int k = 0; k < 13; ++k)
                if (auto notes = slot (k)->getNoteNumbers(); !notes.isEmpty())
                    filled.add (juce::String (k) + ":" + juce::String (notes[0]));

            return filled;
        }

        // Builds a major triad that belongs to neither the sequence nor the chordset, so it has no
        // position to sort or space by. Root 60 gives 60, 64, 67.
        static std::shared_ptr<BaseStepData> recommendation (int root)
        {
            auto chord = std::make_shared<BaseStepData> (nullptr);
            chord->setNotes ({ root, root + 4, root + 7 });
            return chord;
        }

        // Both are created afresh with the fixture, so nothing copied or dragged in one test
        // reaches the next.
        StepClipboard clipboard;
        StepDataDragPayload payload;
    };

    TEST_F (ClipboardAndDrops, CopiedStepsKeepTheirGapsAndSpillOntoLaterPages)
    {
        step (0, 2)->setNotes ({ 50 });
        step (0, 5)->setNotes ({ 51 });
        step (0, 9)->setNotes ({ 52 });

        focusSteps ({ { 0, 9 }, { 0, 2 }, { 0, 5 }, { 0, 2 } }); // focus order and repeats do not matter
        clipboard.copyFocused (stepFocus.getFocused());
        // Step 2 was focused twice, so four addresses give three copies. This is an ASSERT because
        // the next line reads the first element.
        ASSERT_EQ (clipboard.getCopies().size(), 3u);
        EXPECT_EQ (clipboard.getCopies()[0]->getNoteNumbers(), (Notes { 50 }));

        // The copies sit 0, 3 and 7 steps after the first one. From step 14 that gives 14, 17 and
        // 21, and with 16 steps a page the last two become 1/1 and 1/5.
        sequenceFocus.focusSingle (14);
        pasteClipboard();
        EXPECT_EQ (filledSteps(), (juce::StringArray { "0/2:50", "0/5:51", "0/9:52", "0/14:50", "1/1:51", "1/5:52" }));
        EXPECT_EQ (stepFocus.getFocusList(), itemsOf ({ step (0, 14) })); // pasting does not move the focus

        ASSERT_TRUE (undoManager->undo()); // one paste, one undo step
        EXPECT_EQ (filledSteps(), (juce::StringArray { "0/2:50", "0/5:51", "0/9:52" }));
    }

    TEST_F (ClipboardAndDrops, PastingAtSeveralStepsRepeatsThePatternAndStopsAfterTheLastPage)
    {
        step (0, 0)->setNotes ({ 40 });
        step (0, 4)->setNotes ({ 41 });
        focusSteps ({ { 0, 0 }, { 0, 4 } });
        clipboard.copyFocused (stepFocus.getFocused());

        // The pattern has offsets 0 and 4. At 3/0 both notes fit; at 7/14 the second would need
        // step 18 of the last page, so just 40 arrives there.
        focusSteps ({ { 3, 0 }, { 7, 14 } });
        pasteClipboard();
        EXPECT_EQ (filledSteps(), (juce::StringArray { "0/0:40", "0/4:41", "3/0:40", "3/4:41", "7/14:40" }));
    }

    TEST_F (ClipboardAndDrops, CopiedSlotsArePastedSideBySide)
    {
        slot (3)->setNotes ({ 60 });
        slot (4)->setNotes ({ 61 });
        slot (7)->setNotes ({ 62 });
        // Selecting slots also moves the edit focus to them, which is why the copy below can read
        // them through stepFocus.
        chordsetFocus.focusChords ({ slot (3), slot (4), slot (7) });
        clipboard.copyFocused (stepFocus.getFocused());
        ASSERT_EQ (clipboard.getCopies().size(), 3u);

        // Focusing a step hands the edit focus back to the sequence, so the same copies now land
        // on steps. The gap between slots 4 and 7 is not kept: the targets are 10, 11 and 12.
        sequenceFocus.focusSingle (10);
        pasteClipboard();
        EXPECT_EQ (filledSteps(), (juce::StringArray { "0/10:60", "0/11:61", "0/12:62" }));

        // Onto slots: side by side from each selected slot, nothing beyond slot 12.
        chordsetFocus.focusSingle (11);
        // Notes 60 and 61 take slots 11 and 12; 62 would need slot 13 and is left out.
        pasteClipboard();
        EXPECT_EQ (filledSlots(), (juce::StringArray { "3:60", "4:61", "7:62", "11:60", "12:61" }));

        // Steps copied and pasted onto slots lose their gaps.
        step (2, 0)->setNotes ({ 70 });
        step (2, 8)->setNotes ({ 71 });
        // Listed backwards on purpose: 2/0 still comes first by position, so 70 goes to slot 0 and
        // 71 to slot 1, although the steps were eight apart.
        focusSteps ({ { 2, 8 }, { 2, 0 } });
        clipboard.copyFocused (stepFocus.getFocused());
        chordsetFocus.focusSingle (0);
        pasteClipboard();
        EXPECT_EQ (filledSlots(), (juce::StringArray { "0:70", "1:71", "3:60", "4:61", "7:62", "11:60", "12:61" }));
    }

    TEST_F (ClipboardAndDrops, MixedOrPositionlessItemsCopyNothing)
    {
        step (0, 0)->setNotes ({ 60 });
        slot (0)->setNotes ({ 61 });

        // A valid copy first, so that the checks below show a refused copy emptying the clipboard
        // instead of leaving the earlier content in it.
        clipboard.copyFocused (itemsOf ({ step (0, 0) }));
        ASSERT_FALSE (clipboard.isEmpty());

        clipboard.copyFocused (itemsOf ({ step (0, 0), slot (0) }));
        EXPECT_TRUE (clipboard.isEmpty());

        clipboard.copyFocused (itemsOf ({ recommendation (60) })); // a played recommendation
        EXPECT_TRUE (clipboard.isEmpty());

        // Mixed copies paste nothing either.
        sequenceFocus.focusSingle (5);
        // Hands the clones straight to the paste, past the clipboard, because pasteOntoFocus() has
        // to turn down a mix of steps and slots by itself.
        stepFocus.pasteOntoFocus (itemsOf ({ step (0, 0)->clone(), slot (0)->clone() }));
        EXPECT_TRUE (step (0, 5)->getNoteNumbers().isEmpty());
        stepFocus.pasteOntoFocus ({});
        EXPECT_TRUE (step (0, 5)->getNoteNumbers().isEmpty());

        // Recommendation copies (no position) are pasted in their own order, side by side.
        stepFocus.pasteOntoFocus (itemsOf ({ recommendation (50), recommendation (48) }));
        EXPECT_EQ (filledSteps(), (juce::StringArray { "0/0:60", "0/5:50", "0/6:48" }));
    }

    // The queries return 0 for no drop, 1 for a copy and 2 for a move. A move needs source and
    // target of the same kind; steps over a slot, slots over a step and recommendations give 1.
    TEST_F (ClipboardAndDrops, QueryTellsMoveFromPaste)
    {
        auto recommended = recommendation (60);

        // Containing the target is not enough for 0. Slots 4 and 0 dragged over slot 0 still give
        // 2, as slot 4 is listed first, while steps 0/0 and 0/1 over 0/0 give 0.
        const std::vector<std::tuple<const char*, StepDataList, int, int>> cases {
            { "nothing", {}, 0, 0 },
            { "the step itself", itemsOf ({ step (0, 0), step (0, 1) }), 0, 1 },
            { "other steps", itemsOf ({ step (0, 3) }), 2, 1 },
            { "the slot itself", itemsOf ({ slot (0) }), 1, 0 },
            { "other slots", itemsOf ({ slot (4), slot (0) }), 1, 2 },
            { "a recommendation", itemsOf ({ recommended }), 1, 1 },
        };

        for (const auto& [what, dragged, onStep, onSlot] : cases)
        {
            payload.fill (dragged);
            EXPECT_EQ (DropOperations::queryStepDrop (payload, *step (0, 0)), onStep) << what;
            EXPECT_EQ (DropOperations::queryChordSlotDrop (payload, *slot (0)), onSlot) << what;
        }
    }

    TEST_F (ClipboardAndDrops, MovedStepsBeyondTheLastPageStayWhereTheyWere)
    {
        step (7, 0)->setNotes ({ 30 });
        step (7, 2)->setNotes ({ 32 });
        // Drops the entries from the setup, so that the final canUndo() check sees nothing but the
        // move.
        undoManager->clearUndoHistory();
        payload.fill (itemsOf ({ step (7, 0), step (7, 2) }));

        // The offsets are 0 and 2, so 30 goes to 7/15 and 32 would need step 17 of page 7. The
        // item that does not fit must keep its notes, or the move would lose them.
        DropOperations::acceptStepDrop (payload, sequenceFocus, 7, 15);

        EXPECT_EQ (filledSteps(), (juce::StringArray { "7/2:32", "7/15:30" }));
        // The focus goes to the step that was really moved, while the anchor does not follow it to
        // page 7.
        EXPECT_EQ (stepFocus.getFocusList(), itemsOf ({ step (7, 15) }));
        EXPECT_EQ (sequenceFocus.getAnchor().page, 0);

        ASSERT_TRUE (undoManager->undo());
        EXPECT_EQ (filledSteps(), (juce::StringArray { "7/0:30", "7/2:32" }));
        // Nothing is left after one undo, so emptying the source and filling the target share one
        // transaction.
        EXPECT_FALSE (undoManager->canUndo());
    }

    TEST_F (ClipboardAndDrops, OverlappingMovesRelocateThePattern)
    {
        step (0, 0)->setNotes ({ 40 });
        step (0, 1)->setNotes ({ 41 });
        step (0, 3)->setNotes ({ 43 });

        // The pattern starts at its earliest step, 0, and not at the first one listed, so a drop
        // on step 1 shifts everything by one. Step 1 is both source and target: its 41 has to be
        // read before 40 replaces it.
        payload.fill (itemsOf ({ step (0, 3), step (0, 1), step (0, 0) }));
        DropOperations::acceptStepDrop (payload, sequenceFocus, 0, 1);

        // 0 -> 1, 1 -> 2, 3 -> 4: step 1 keeps its new content, steps 0 and 3 are emptied.
        EXPECT_EQ (filledSteps(), (juce::StringArray { "0/1:40", "0/2:41", "0/4:43" }));
        EXPECT_EQ (stepFocus.getFocusList(), itemsOf ({ step (0, 1), step (0, 2), step (0, 4) }));

        // Dropping onto the first dragged step does nothing.
        payload.fill (itemsOf ({ step (0, 1), step (0, 2) }));
        DropOperations::acceptStepDrop (payload, sequenceFocus, 0, 1);
        EXPECT_EQ (filledSteps(), (juce::StringArray { "0/1:40", "0/2:41", "0/4:43" }));

        // Across a page boundary.
        payload.fill (itemsOf ({ step (0, 1), step (0, 4) }));
        // Steps 1 and 4 are three apart. From 2/14 the second lands on step 17, which is 3/1. Step
        // 2 is not in the payload and stays.
        DropOperations::acceptStepDrop (payload, sequenceFocus, 2, 14);
        EXPECT_EQ (filledSteps(), (juce::StringArray { "0/2:41", "2/14:40", "3/1:43" }));
    }

    TEST_F (ClipboardAndDrops, CopiedDropsLeaveTheirSourcesAndTheFocusAlone)
    {
        slot (5)->setNotes ({ 60 });
        slot (2)->setNotes ({ 58 });
        sequenceFocus.focusSingle (0);
        // Slot 5 is listed twice and ahead of slot 2. The drop sorts by slot and uses it once, so
        // 58 lands on 0/15 and 60 on the next step, 1/0.
        payload.fill (itemsOf ({ slot (5), slot (2), slot (5) }));

        DropOperations::acceptStepDrop (payload, sequenceFocus, 0, 15);
        EXPECT_EQ (filledSteps(), (juce::StringArray { "0/15:58", "1/0:60" }));
        EXPECT_EQ (filledSlots(), (juce::StringArray { "2:58", "5:60" }));
        // Unlike a move, a copy leaves the focus on the step selected before the drop.
        EXPECT_EQ (stepFocus.getFocusList(), itemsOf ({ step (0, 0) }));

        // Recommendations keep the payload order; nothing beyond page 7.
        payload.fill (itemsOf ({ recommendation (70), recommendation (50), recommendation (60) }));
        DropOperations::acceptStepDrop (payload, sequenceFocus, 7, 14);
        // 70 before 50 shows that the order is not by pitch. The third chord would need step 16 of
        // page 7 and has no place.
        EXPECT_EQ (step (7, 14)->getNoteNumbers()[0], 70);
        EXPECT_EQ (step (7, 15)->getNoteNumbers()[0], 50);
    }

    TEST_F (ClipboardAndDrops, SlotDropsMoveSlotsAndCopyEverythingElse)
    {
        slot (3)->setNotes ({ 63 });
        slot (4)->setNotes ({ 64 });
        chordsetFocus.focusSingle (3);
        chordsetFocus.addToFocus (4);
        undoManager->clearUndoHistory();

        payload.fill (chordsetFocus.getSelectedChords());
        DropOperations::acceptChordSlotDrop (payload, chordsetFocus, 3); // onto the first dragged slot
        EXPECT_EQ (filledSlots(), (juce::StringArray { "3:63", "4:64" }));
        // A drop that changes nothing must not leave an empty undo step behind.
        EXPECT_FALSE (undoManager->canUndo());

        // The payload still holds slots 3 and 4. Slot 4 is source and target at once, so its 64
        // must be read before 63 overwrites it.
        DropOperations::acceptChordSlotDrop (payload, chordsetFocus, 4);
        EXPECT_EQ (filledSlots(), (juce::StringArray { "4:63", "5:64" }));
        EXPECT_EQ (chordsetFocus.getSelectedSlots(), (juce::Array<int> { 4, 5 }));
        EXPECT_EQ (stepFocus.getFocusList(), itemsOf ({ slot (4), slot (5) }));

        // A move onto slot 12 moves only the first; the other stays.
        payload.fill (itemsOf ({ slot (4), slot (5) }));
        // Slot 5 would have to go to 13, so it keeps its 64.
        DropOperations::acceptChordSlotDrop (payload, chordsetFocus, 12);
        EXPECT_EQ (filledSlots(), (juce::StringArray { "5:64", "12:63" }));

        // Three recommendations onto slot 11: the third is dropped.
        payload.fill (itemsOf ({ recommendation (40), recommendation (41), recommendation (42) }));
        DropOperations::acceptChordSlotDrop (payload, chordsetFocus, 11);
        EXPECT_EQ (filledSlots(), (juce::StringArray { "5:64", "11:40", "12:41" }));

        // Steps are copied side by side in step order; the steps stay.
        step (1, 9)->setNotes ({ 20 });
        step (0, 2)->setNotes ({ 21 });
        // 1/9 is listed first, but 0/2 comes earlier in the sequence, so 21 goes to slot 0 and 20
        // to slot 1.
        payload.fill (itemsOf ({ step (1, 9), step (0, 2) }));
        DropOperations::acceptChordSlotDrop (payload, chordsetFocus, 0);
        EXPECT_EQ (filledSlots(), (juce::StringArray { "0:21", "1:20", "5:64", "11:40", "12:41" }));
        EXPECT_EQ (filledSteps(), (juce::StringArray { "0/2:21", "1/9:20" }));

        // Each drop is one undo step.
        ASSERT_TRUE (undoManager->undo());
        // One undo takes back both copied chords together and leaves the results of the earlier
        // drops in place.
        EXPECT_EQ (filledSlots(), (juce::StringArray { "5:64", "11:40", "12:41" }));
    }

} // namespace
} // namespace chord_velvane::test
