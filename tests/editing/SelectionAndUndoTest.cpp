/*
 * Tests how choosing a sequence or chordset works together with the undo history. Selecting an
 * entry loads its content into the working copy, and undoing that selection brings back both the
 * previous id and the content it replaced, unsaved edits included. The selection listener records
 * one bool per notification: false for a normal selection, true for one made by an undo. The first
 * test stands apart and checks the limit on stored transactions with a bare value tree.
 */
#include "EditingFixture.h"

namespace chord_velvane::test
{
namespace
{

    TEST (UndoHistory, KeepsExactlyTheFiftyMostRecentTransactions)
    {
        auto undoManager = createInstanceUndoManager();
        juce::ValueTree tree ("Counter");
        // Set without an undo manager, so this starting value is not part of the history.
        tree.setProperty ("Value", -1, nullptr);

        for (int i = 0; i < 60; ++i)
        {
            beginTransaction (undoManager.get(), "Counter: Set " + juce::String (i));
            tree.setProperty ("Value", i, undoManager.get());
            beginEmptyTransaction (undoManager.get()); // begun, but nothing follows: no entry
        }

        // Transactions 0 to 59 are made and 10 to 59 are kept. Undoing number 10 puts back the
        // value it replaced, which is 9.
        int undone = 0;

        while (undoManager->undo())
            ++undone;

        EXPECT_EQ (undone, 50);
        EXPECT_EQ ((int) tree["Value"], 9); // the ten oldest transactions were dropped
    }

    // Starts with two library entries, the default sequence and "Verse" with one chord and three
    // pages. The default is selected, and both the history and the notification list are empty, so
    // the tests can count from zero.
    class SelectionUndo : public EditingFixture
    {
    protected:
        void SetUp() override
        {
            firstId = sequenceSelector.getSelectedId();
            secondId = addLibrarySequence ("Verse", { 48, 52, 55 }, 3);
            sequenceSelector.selectFirst(); // re-send: loads the default sequence
            undoManager->clearUndoHistory();
            selections.sequenceNotifications.clear();
        }

        int firstId = 0, secondId = 0;
    };

    TEST_F (SelectionUndo, UndoingAnEditThenTheSelectionRestoresBothInTurn)
    {
        ASSERT_EQ (firstId, 1);
        step (0, 0)->setNotes ({ 60, 64 }); // unsaved edit before choosing another sequence (not recorded)
        undoManager->clearUndoHistory();

        gesture (TransactionNames::changeSequenceSelection, [&]
                 { sequenceSelector.select (secondId); });
        EXPECT_EQ (sequenceSelector.getSelectedName(), "Verse");
        EXPECT_EQ (step (0, 0)->getNoteNumbers(), (Notes { 48, 52, 55 }));
        EXPECT_EQ (sequenceFocus.getWorkingSequence()->getPageSize(), 3);

        gesture ("StepButton: Toggle Note", [&]
                 { step (0, 0)->toggleNote (60, 100, 4); });
        EXPECT_EQ (step (0, 0)->getNoteNumbers(), (Notes { 48, 52, 55, 60 }));

        // Takes back the toggled note alone; the selection belongs to the transaction before it.
        ASSERT_TRUE (undoManager->undo());
        EXPECT_EQ (step (0, 0)->getNoteNumbers(), (Notes { 48, 52, 55 }));
        EXPECT_EQ (sequenceSelector.getSelectedId(), secondId);

        // The 60 and 64 come back although their edit was cleared from the history, because the
        // selection change itself recorded the working content it replaced.
        ASSERT_TRUE (undoManager->undo());
        EXPECT_EQ (sequenceSelector.getSelectedId(), firstId);
        EXPECT_EQ (step (0, 0)->getNoteNumbers(), (Notes { 60, 64 }));
        EXPECT_EQ (sequenceFocus.getWorkingSequence()->getName(), "New Sequence");
        EXPECT_EQ (sequenceFocus.getWorkingSequence()->getPageSize(), 1);

        // The controller is told, but must not reload during the undo.
        EXPECT_EQ (selections.sequenceNotifications, (juce::Array<bool> { false, true }));

        // One redo repeats the selection but not the later toggle, so 60 is absent from the chord.
        ASSERT_TRUE (undoManager->redo());
        EXPECT_EQ (sequenceSelector.getSelectedId(), secondId);
        EXPECT_EQ (step (0, 0)->getNoteNumbers(), (Notes { 48, 52, 55 }));
    }

    TEST_F (SelectionUndo, ReselectingReloadsTheWorkingCopyUndoably)
    {
        gesture (TransactionNames::changeSequenceSelection, [&]
                 { sequenceSelector.select (secondId); });
        step (0, 0)->toggleNote (72, 100, 4);
        // Closes the transaction holding the 72, so that the single undo below reverts the
        // reselection and not the edit as well.
        beginEmptyTransaction (undoManager.get());

        gesture (TransactionNames::changeSequenceSelection, [&]
                 { sequenceSelector.select (secondId); });
        EXPECT_EQ (sequenceSelector.getSelectedId(), secondId);
        EXPECT_EQ (step (0, 0)->getNoteNumbers(), (Notes { 48, 52, 55 })); // unsaved edit replaced
        EXPECT_EQ (selections.sequenceNotifications.getLast(), false);

        ASSERT_TRUE (undoManager->undo());
        EXPECT_EQ (step (0, 0)->getNoteNumbers(), (Notes { 48, 52, 55, 72 }));
        EXPECT_EQ (sequenceSelector.getSelectedId(), secondId);
    }

    TEST_F (SelectionUndo, UnknownIdsAreIgnoredAndUnknownNamesFallBackToTheFirstEntry)
    {
        // An unknown id changes nothing and sends no notification, unlike an unknown name, which
        // selects the first entry.
        sequenceSelector.select (999);
        EXPECT_EQ (sequenceSelector.getSelectedId(), firstId);
        EXPECT_TRUE (selections.sequenceNotifications.isEmpty());

        sequenceSelector.selectByName ("Verse");
        EXPECT_EQ (sequenceSelector.getSelectedId(), secondId);

        sequenceSelector.selectByName ("Chorus");
        EXPECT_EQ (sequenceSelector.getSelectedId(), firstId);

        sequenceSelector.selectByName ("New Sequence"); // already selected: re-sent
        // One each for "Verse", the fallback from "Chorus", and the repeated "New Sequence".
        EXPECT_EQ (selections.sequenceNotifications.size(), 3);

        // Removing the selected entry does not move the selection to another one; that takes the
        // explicit selectFirst(), which now finds "Verse" at the front.
        sequenceList.removeEntry (firstId);
        EXPECT_EQ (sequenceSelector.getSelectedName(), ""); // its entry is gone
        sequenceSelector.selectFirst();
        EXPECT_EQ (sequenceSelector.getSelectedId(), secondId);
    }

    TEST_F (EditingFixture, ChordsetSelectionLoadsTheWorkingChordsetAndUndoesWithIt)
    {
        ChordsetData factory (nullptr);
        factory.setName ("Rock");
        factory.getChord (0)->setNotes ({ 36, 48, 52, 55 });
        const auto rockId = chordsetArray.addEntry (factory, false, false, true);
        EXPECT_EQ (chordsetSelector.getTree().getType().toString(), "SelectingChordsetName");
        EXPECT_EQ (sequenceSelector.getTree().getType().toString(), "SelectingSequenceName");

        gesture (TransactionNames::changeChordsetSelection, [&]
                 { chordsetSelector.select (rockId); });
        EXPECT_EQ (chordsetSelector.getSelectedName(), "Rock");
        EXPECT_EQ (slot (0)->getNoteNumbers(), (Notes { 36, 48, 52, 55 }));

        ASSERT_TRUE (undoManager->undo());
        EXPECT_EQ (chordsetSelector.getSelectedId(), 1);
        // The slot was empty before "Rock" was loaded, so the undo must empty it again.
        EXPECT_TRUE (slot (0)->getNoteNumbers().isEmpty());
        EXPECT_EQ (selections.chordsetNotifications, (juce::Array<bool> { false, true }));
    }

} // namespace
} // namespace chord_velvane::test
