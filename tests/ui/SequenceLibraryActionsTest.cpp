/*
 * Runs the save, save-as, rename and delete flows of the sequence library and checks their effect
 * on the list in memory, the selection, the working sequence and the file on disk. Edits and
 * renames touch the working sequence first; saving carries them into the list and the file.
 * Message boxes are answered by a scripted presenter within the call that shows them, so an action
 * is complete when it returns. The scratch folder holds no library file until an action writes
 * one.
 */
#include "UiTestSupport.h"
#include "editing/EditingFixture.h"
#include "support/TestEnvironment.h"
#include "ui/sequence/SequenceLibraryActions.h"

namespace chord_velvane::test
{
namespace
{
    using ui::simple::LibraryMessagePresenter;
    using ui::simple::PopupConfig;
    using ui::simple::SequenceLibraryActions;
    namespace popupConfigs = ui::simple::popupConfigs;

    /** Answers every message box with the next queued button index (0 when nothing is queued)
        and remembers the titles it was shown. */
    struct ScriptedPresenter : LibraryMessagePresenter
    {
        // Answers are taken from the front, so they are used in the order queued. onClosed runs
        // before this returns, which lets a whole flow finish inside the call under test. The 0
        // given for an empty queue confirms the delete question.
        void showLibraryMessage (const PopupConfig& message, std::function<void (int)> onClosed) override
        {
            shown.add (message.title);
            messages.add (message.message);
            const auto answer = answers.isEmpty() ? 0 : answers.removeAndReturn (0);
            onClosed (answer);
        }

        // The two lists grow together, so messages[i] is the text that went with the title
        // shown[i].
        juce::StringArray shown, messages;
        juce::Array<int> answers;
    };

    class SequenceLibraryFlows : public EditingFixture
    {
    protected:
        SequenceLibraryFlows()
        {
            // These entries go into the list only. No file is written here, and the tests that
            // expect "<no file>" rely on that.
            introId = addLibrarySequence ("Intro", { 60, 64, 67 });
            verseId = addLibrarySequence ("Verse", { 62, 65, 69 });
            // Selecting Intro also makes it the working sequence. The history is cleared
            // afterwards so that a test starts with nothing to undo.
            sequenceSelector.select (introId);
            undoManager->clearUndoHistory();
            actions.onNameRestored = [this]
            { ++namesRestored; };
        }

        juce::StringArray storedNames() const { return ui::test::storedSequenceNames (scratch.getFolder()); }

        juce::String workingName() const { return sequenceFocus.getWorkingSequence()->getName(); }

        // Members are built in the order declared, and actions needs the scratch folder and the
        // presenter when it is built.
        ScratchFolder scratch;
        ScriptedPresenter presenter;
        SequenceLibraryActions actions { sequenceList, sequenceSelector, sequenceFocus, LibraryFiles (scratch.getFolder()), presenter };
        int introId = 0, verseId = 0, namesRestored = 0;
    };

    TEST_F (SequenceLibraryFlows, SaveWritesTheWorkingSequenceOverTheSelectedEntryUnderItsNewName)
    {
        // Changes the working sequence only; the list entry gets these notes from the save.
        step (0, 3)->setNotes ({ 48, 55 });
        actions.rename ("Chorus");
        actions.save();

        EXPECT_TRUE (presenter.shown.isEmpty());
        // The entry keeps its id while its name and notes change, so the selection still points at
        // it.
        EXPECT_EQ (sequenceSelector.getSelectedId(), introId);
        EXPECT_EQ (storedNames(), juce::StringArray ({ "New Sequence", "Chorus", "Verse" }));
        EXPECT_EQ (sequenceList.getSequenceById (introId)->getPage (0)->getStep (3)->getNoteNumbers(), Notes ({ 48, 55 }));
    }

    TEST_F (SequenceLibraryFlows, SavingUnderAnotherEntrysNameIsRefusedAndTheOldNameComesBack)
    {
        // Renaming accepts a name that is already taken; the clash with the Verse entry comes up
        // only when saving.
        actions.rename ("Verse");
        actions.save();

        EXPECT_EQ (presenter.shown, juce::StringArray ({ "Rename Failed" }));
        EXPECT_EQ (workingName(), "Intro");
        EXPECT_EQ (namesRestored, 1);
        EXPECT_EQ (storedNames(), juce::StringArray ({ "<no file>" })) << "a refused save writes nothing";

        // The refusal put Intro back, so the clash has to be set up again for saveAs. The three
        // entries counted at the end are New Sequence, Intro and Verse: no copy was added.
        actions.rename ("Verse");
        actions.saveAs();
        EXPECT_EQ (presenter.shown, juce::StringArray ({ "Rename Failed", "Rename Failed" }));
        EXPECT_EQ (workingName(), "Intro");
        EXPECT_EQ (sequenceList.getNumEntries(), 3);
    }

    TEST_F (SequenceLibraryFlows, SaveAfterTheSelectedEntryWasDeletedElsewhereAddsAndSelectsANewEntry)
    {
        // The working sequence outlives its list entry, so save has nothing to overwrite and adds
        // an entry under the same name, which goes to the end of the list.
        sequenceList.removeEntry (introId); // another plug-in instance deleted it
        actions.save();

        const auto newId = sequenceList.getIdByName ("Intro");
        // A failed lookup gives -1, and comparing the selection with that would prove nothing, so
        // the test stops here.
        ASSERT_NE (newId, -1);
        EXPECT_EQ (sequenceSelector.getSelectedId(), newId);
        EXPECT_EQ (undoManager->getUndoDescription(), TransactionNames::changeSequenceSelection);
        EXPECT_EQ (storedNames(), juce::StringArray ({ "New Sequence", "Verse", "Intro" }));
    }

    TEST_F (SequenceLibraryFlows, SaveAsNumbersTheSelectedNameSelectsTheCopyAndIsOneUndoStep)
    {
        // The name was not changed and is taken by the selected entry, so saveAs numbers it: Intro
        // becomes Intro_1.
        actions.saveAs();

        const auto copyId = sequenceList.getIdByName ("Intro_1");
        ASSERT_NE (copyId, -1);
        EXPECT_EQ (sequenceSelector.getSelectedId(), copyId);
        EXPECT_EQ (workingName(), "Intro_1");
        EXPECT_EQ (storedNames(), juce::StringArray ({ "New Sequence", "Intro", "Verse", "Intro_1" }));

        EXPECT_EQ (undoManager->getUndoDescription(), TransactionNames::changeSequenceSelection);
        // Selecting the copy changed both the selection and the working sequence, and a single
        // undo has to bring both back.
        undoManager->undo();
        EXPECT_EQ (sequenceSelector.getSelectedId(), introId);
        EXPECT_EQ (workingName(), "Intro");
    }

    TEST_F (SequenceLibraryFlows, SaveAsUnderANewNameAddsThatEntry)
    {
        // The spaces and the tab around the name are trimmed before it becomes the name of an
        // entry.
        actions.rename ("  Bridge\t");
        actions.saveAs();

        EXPECT_EQ (sequenceSelector.getSelectedName(), "Bridge");
        EXPECT_EQ (storedNames(), juce::StringArray ({ "New Sequence", "Intro", "Verse", "Bridge" }));
    }

    TEST_F (SequenceLibraryFlows, RenameOnlyTouchesTheWorkingSequence)
    {
        actions.rename ("Intro");
        EXPECT_FALSE (undoManager->canUndo()) << "the selected entry's own name changes nothing";

        // Until a save, the new name lives in the working sequence alone and the list still says
        // Intro.
        actions.rename ("Outro");
        EXPECT_EQ (workingName(), "Outro");
        EXPECT_EQ (sequenceList.getNameById (introId), "Intro");
    }

    TEST_F (SequenceLibraryFlows, DeleteAsksFirstAndCancelKeepsEverything)
    {
        // Button 1 cancels. Without a queued answer the presenter would confirm the delete.
        presenter.answers = { 1 };
        actions.requestDelete();

        EXPECT_EQ (presenter.shown, juce::StringArray ({ "Delete Sequence" }));
        EXPECT_TRUE (sequenceList.containsId (introId));
        EXPECT_EQ (storedNames(), juce::StringArray ({ "<no file>" }));
    }

    TEST_F (SequenceLibraryFlows, DeleteRemovesTheSelectedEntryAndSelectsTheFirst)
    {
        actions.requestDelete();

        EXPECT_FALSE (sequenceList.containsId (introId));
        // The selection cannot stay on a removed id, so it moves to the first entry, here New
        // Sequence.
        EXPECT_EQ (sequenceSelector.getSelectedId(), sequenceList.getFirstId());
        EXPECT_EQ (workingName(), "New Sequence");
        EXPECT_EQ (storedNames(), juce::StringArray ({ "New Sequence", "Verse" }));
    }

    TEST_F (SequenceLibraryFlows, DeletingEveryEntryLeavesANewSequence)
    {
        // Each delete moves the selection to the first entry left, so the calls remove Intro, then
        // New Sequence, then Verse. Emptying the list brings in a fresh New Sequence, so that an
        // entry remains to select.
        for (int i = 0; i < 3; ++i)
            actions.requestDelete();

        EXPECT_EQ (sequenceList.getNumEntries(), 1);
        EXPECT_EQ (workingName(), "New Sequence");
        EXPECT_EQ (storedNames(), juce::StringArray ({ "New Sequence" }));
    }

    TEST_F (SequenceLibraryFlows, ChangesThatCannotBeWrittenAreSaidAloudAndUndone)
    {
        // Something else took the file's place.
        const auto file = scratch.getChildFile (LibraryFiles::sequenceFileName);
        // A folder under the library file's own name makes the write fail whatever the access
        // rights are.
        ASSERT_TRUE (file.createDirectory());
        const auto expected = popupConfigs::saveFailed ("sequence", file.getFullPathName() + " is a folder, not a file");
        // The expected message is built by a helper, so its wording is pinned here once as plain
        // text.
        EXPECT_EQ (expected.message, "The sequence could not be saved: " + file.getFullPathName() + " is a folder, not a file.\nThe library is as it was before.");

        step (0, 3)->setNotes ({ 48, 55 });
        actions.rename ("Chorus");
        actions.save();
        actions.saveAs();
        // Queued only now, after the two save messages, so that the 0 goes to the delete question
        // and confirms it. The failure message that follows finds the queue empty.
        presenter.answers = { 0 };
        actions.requestDelete();

        EXPECT_EQ (presenter.shown, juce::StringArray ({ "Save Failed", "Save Failed", "Delete Sequence", "Delete Failed" }));
        EXPECT_EQ (presenter.messages[0], expected.message);
        EXPECT_TRUE (presenter.messages[3].startsWith ("The sequence could not be deleted: "));

        // Neither the library nor the selection moved; the working copy keeps the edit.
        EXPECT_EQ (sequenceSelector.getSelectedId(), introId);
        EXPECT_EQ (sequenceList.getNumEntries(), 3);
        EXPECT_EQ (sequenceList.getNameById (introId), "Intro");
        EXPECT_TRUE (sequenceList.getSequenceById (introId)->getPage (0)->getStep (3)->getNoteNumbers().isEmpty());
        EXPECT_EQ (workingName(), "Chorus");
        EXPECT_EQ (step (0, 3)->getNoteNumbers(), Notes ({ 48, 55 }));
        // A saveAs that succeeds would have left a selection step in the history.
        EXPECT_NE (undoManager->getUndoDescription(), TransactionNames::changeSequenceSelection) << "no selection was made";
    }

    TEST_F (SequenceLibraryFlows, TheFirstSaveCreatesTheLibraryFolder)
    {
        // Two folder levels are missing below the scratch folder, and both have to exist before
        // the file can be written.
        const auto nested = scratch.getChildFile ("KALVEN").getChildFile ("ChordVelvanePlugin");
        SequenceLibraryActions nestedActions { sequenceList, sequenceSelector, sequenceFocus, LibraryFiles (nested), presenter };
        nestedActions.save();

        EXPECT_TRUE (nested.getChildFile (LibraryFiles::sequenceFileName).existsAsFile());
    }
} // namespace
} // namespace chord_velvane::test
